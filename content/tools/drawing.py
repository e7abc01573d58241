"""Turns the picture sources into plain SVG: variants, frames, parts, repeats and {{expressions}}."""

import copy
import functools
import json
import math
import random
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

EXPRESSION = re.compile(r"\{\{(.+?)\}\}", re.S)
REFERENCE = re.compile(r'(?:url\(#|href="#)([\w-]+)')
NUMBER = re.compile(r"-?\d+(\.\d+)?")
# What a <part> hands to the group around it, and not to its template.
GROUP_ATTRIBUTES = ("transform", "opacity", "filter", "clip-path", "mask", "class")


class SourceError(Exception):
    """A fault in a source file."""

    def __init__(self, path, reason):
        super().__init__(f"{path}: {reason}")


@dataclass(frozen=True)
class Picture:
    """One finished drawing. Its size and slice are in logical units."""

    name: str
    group: str
    source: Path
    svg: str
    width: float
    height: float
    scale: float | None
    slice: str | None


def mix(first, second, amount):
    """The colour that lies `amount` of the way from one #rrggbb to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def ramp(value, start, end):
    """0 up to `start`, 1 from `end` on, and a straight line between."""
    return min(1, max(0, (value - start) / (end - start)))


FUNCTIONS = {
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "lerp": lambda a, b, amount: a + (b - a) * amount,
    "noise": lambda *seed: random.Random(repr(seed)).random(),
    "light": lambda colour, amount=0.35: mix(colour, "#fff8e4", amount),
    "dark": lambda colour, amount=0.35: mix(colour, "#1b1420", amount),
    "mix": mix,
    "ramp": ramp,
    "sqrt": math.sqrt,
    **{function.__name__: function for function in (abs, min, max, round, int, len, str)},
}


def parse(path):
    """Reads a source, with the namespaces dropped from its names."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise SourceError(path, error) from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.items()}
    return root


@functools.cache
def compiled(expression):
    return compile(expression.strip(), "<expression>", "eval")


def evaluate(expression, scope):
    try:
        return eval(compiled(expression), {"__builtins__": {}, **scope})
    except Exception as error:
        raise ValueError(f"in '{expression}': {error}") from error


def as_text(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def substitute(text, scope):
    return text and EXPRESSION.sub(lambda match: as_text(evaluate(match[1], scope)), text)


def parameters(attributes, scope):
    """Attributes as values, numbers where they look like numbers."""
    values = {}
    for key, raw in attributes.items():
        text = substitute(raw, scope)
        number = NUMBER.fullmatch(text)
        values[key] = text if not number else float(text) if number[1] else int(text)
    return values


class Library:
    """The palette, style sheet, definitions and templates that every picture may use."""

    def __init__(self, folder):
        self._scope = {**FUNCTIONS, **json.loads((folder / "palette.json").read_text("utf-8"))}
        self._style = substitute((folder / "style.css").read_text("utf-8"), self._scope)
        self._templates = {}
        self._definitions = {}
        for path in sorted(folder.rglob("*.svg")):
            for element in parse(path):
                name = element.get("id")
                if name is None or name in self._templates or name in self._definitions:
                    raise SourceError(path, f"<{element.tag}> needs an id of its own, not {name!r}")
                (self._templates if element.tag == "template" else self._definitions)[name] = element

    def pictures(self, path, group):
        """Every picture that one source describes."""
        root = parse(path)
        try:
            return [self._picture(root, path, values)
                    for values in self._members(root, {"name": path.stem, "into": group})]
        except ValueError as error:
            raise SourceError(path, error) from error

    def _members(self, root, base):
        for defaults in root.findall("defaults"):
            base = {**base, **parameters(defaults.attrib, self._scope)}
        variants = [{**base, **parameters(variant.attrib, {**self._scope, **base})}
                    for variant in root.findall("variant")] or [base]
        frames = root.find("frames")
        if frames is None:
            return variants
        count = int(frames.get("count", ""))
        return [{**values, "name": f"{values['name']}{frame:02}", "frame": frame, "frames": count,
                 "t": frame / max(1, count - 1)}
                for values in variants for frame in range(count)]

    def _picture(self, root, path, values):
        [svg] = self._expand(root, {**self._scope, **values}, [])
        width, height = float(svg.get("width", 0)), float(svg.get("height", 0))
        if width <= 0 or height <= 0:
            raise ValueError("<svg> needs a width and a height")
        scale, borders = svg.attrib.pop("data-scale", None), svg.attrib.pop("data-slice", None)
        if borders:
            left, top, right, bottom = map(float, borders.split())
            if left + right >= width or top + bottom >= height:
                raise ValueError(f"the slice '{borders}' leaves no middle")
        svg.attrib.setdefault("viewBox", f"0 0 {width:g} {height:g}")
        svg.attrib.update(xmlns="http://www.w3.org/2000/svg", preserveAspectRatio="none")
        self._add_definitions(svg)
        return Picture(str(values["name"]), values["into"], path, ET.tostring(svg, "unicode"),
                       width, height, float(scale) if scale else None, borders or None)

    def _add_definitions(self, svg):
        """Copies in only what the picture refers to, so that editing the rest does not redraw it."""
        definitions = ET.SubElement(svg, "defs")
        ET.SubElement(definitions, "style").text = self._style
        known = {element.get("id") for element in svg.iter()}
        wanted = REFERENCE.findall(ET.tostring(svg, "unicode"))
        while wanted:
            name = wanted.pop()
            if name in known:
                continue
            if name not in self._definitions:
                raise ValueError(f"nothing has the id '{name}'")
            [definition] = self._expand(self._definitions[name], self._scope, [])
            definitions.append(definition)
            known.update(element.get("id") for element in definition.iter())
            wanted += REFERENCE.findall(ET.tostring(definition, "unicode"))

    def _expand_children(self, element, scope, slot):
        return [result for child in element for result in self._expand(child, scope, slot)]

    def _expand(self, element, scope, slot):
        attributes = dict(element.attrib)
        if "if" in attributes and not evaluate(attributes.pop("if"), scope):
            return []
        match element.tag:
            case "variant" | "defaults" | "frames":
                return []
            case "slot":
                return copy.deepcopy(slot)
            case "let":
                return self._expand_children(element, {**scope, **parameters(attributes, scope)}, slot)
            case "repeat":
                values = parameters(attributes, scope)
                return [result for index in range(int(values.get("count", "")))
                        for result in self._expand_children(element, {**scope, values.get("as", "i"): index}, slot)]
            case "part":
                return [self._part(attributes, scope, self._expand_children(element, scope, slot))]
        result = ET.Element(element.tag, {key: substitute(value, scope) for key, value in attributes.items()})
        result.text, result.tail = substitute(element.text, scope), substitute(element.tail, scope)
        result.extend(self._expand_children(element, scope, slot))
        return [result]

    def _part(self, attributes, scope, slot):
        group = ET.Element("g", {key: substitute(attributes.pop(key), scope)
                                 for key in GROUP_ATTRIBUTES if key in attributes})
        values = parameters(attributes, scope)
        name = values.pop("is", None)
        if name not in self._templates:
            raise ValueError(f"there is no template '{name}'")
        placement = [f"{step}({values.pop(key)})"
                     for key, step in (("at", "translate"), ("turn", "rotate"), ("zoom", "scale")) if key in values]
        if placement:
            group.set("transform", " ".join([group.get("transform", ""), *placement]).strip())
        template = self._templates[name]
        inner = {**scope, **parameters(template.attrib, scope), **values}
        group.extend(self._expand_children(template, inner, slot))
        return group
