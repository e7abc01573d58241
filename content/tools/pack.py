#!/usr/bin/env python3
"""Builds the game's assets folder from the sources under content/."""

import argparse
import os
import re
import sys
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

sys.dont_write_bytecode = True

import atlas
import contact_sheet
import sound
from drawing import Library, SourceError
from raster import Rasteriser, with_scale

CONTENT = Path(__file__).resolve().parent.parent
SOUND_WORKERS = 3


@dataclass(frozen=True)
class Group:
    """Where a folder of pictures goes. A path with {} takes one loose file for each; any other is an atlas."""

    path: str
    scale: float


EFFECTS = ("addLife", "hit", "cmAttack", "releaseJutsu", "thunder2", "earth2", "fire3", "water3", "wind3")
GROUPS = {
    "uia": Group("atlas/uia.png", 1.5),
    "bg": Group("atlas/bg.atf", 1),
    "fonts": Group("atlas/fonts.atf", 1.5),
    "dloading": Group("atlas/dloading.atf", 1.5),
    "shineFrame": Group("atlas/shineFrame.atf", 1),
    "heroicon": Group("atlas/heroicon.atf", 1.5),
    "pveicon": Group("atlas/pveicon.atf", 1.25),
    "equipicon": Group("atlas/equip.atf", 1.25),
    "guide": Group("guide.atf", 1.5),
    **{effect: Group(f"effects/{effect}.atf", 1) for effect in EFFECTS},
    "hero": Group("hero/{}.atf", 2),
    "equip": Group("equip/{}.atf", 2),
    "pve": Group("pve/{}.atf", 2),
    "common": Group("common/{}.atf", 1.5),
    "clips": Group("clips/{}.png", 1.5),
    "login": Group("login/{}.png", 1.5),
    "start": Group("{}.png", 1.5),
}
# The game asks for these files by other names; all of them hold PNG data.
RENAMED = {"wimg.png": "wimg.jpg"}


def read_pictures(content):
    library = Library(content / "shared")
    pictures = {}
    for path in sorted((content / "pictures").rglob("*.svg")):
        for picture in library.pictures(path, path.relative_to(content / "pictures").parts[0]):
            if picture.group not in GROUPS:
                raise SourceError(path, f"'{picture.group}' is none of the groups {', '.join(GROUPS)}")
            first = pictures.setdefault((picture.group, picture.name), picture)
            if first is not picture:
                raise SourceError(path, f"'{picture.name}' is also drawn by {first.source}")
    return list(pictures.values())


def rasterise(picture, rasteriser):
    scale = picture.scale or GROUPS[picture.group].scale
    width, height = round(picture.width * scale), round(picture.height * scale)
    return atlas.Sprite(picture, rasteriser.render(picture.svg, width, height, picture.source), width, height, scale)


def group_files(name, sprites, rasteriser):
    """The bytes of a group's files, by their paths under assets/."""
    group = GROUPS[name]
    if "{}" in group.path:
        paths = (group.path.format(sprite.picture.name) for sprite in sprites)
        return {RENAMED.get(path, path): with_scale(sprite.png.read_bytes(), sprite.scale)
                for path, sprite in zip(paths, sprites)}
    layout = atlas.lay_out(sprites)
    if layout is None:
        raise SourceError(f"pictures/{name}", f"does not fit {atlas.MAX_SIDE} pixels square")
    texture = rasteriser.render(atlas.texture_svg(layout), layout.width, layout.height, f"pictures/{name}")
    path = Path(group.path)
    return {group.path: texture.read_bytes(),
            str(path.with_suffix(".xml")): atlas.description(layout, path.name, group.scale)}


def sheet_files(name, sprites, rasteriser):
    return {f"{name}-{number}.png": rasteriser.render(*page, f"pictures/{name}").read_bytes()
            for number, page in enumerate(contact_sheet.pages(sprites), 1)}


def write_changed(folder, files):
    for name, data in files.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)


def build_pictures(options):
    rasteriser = Rasteriser(options.out / "picture-cache")
    pictures = [picture for picture in read_pictures(options.content)
                if re.search(options.sheets or "", f"{picture.group}/{picture.name}")]
    make, folder = (group_files, "assets") if options.sheets is None else (sheet_files, "contact-sheets")
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        sprites = list(pool.map(lambda picture: rasterise(picture, rasteriser), pictures))
        members = {name: [sprite for sprite in sprites if sprite.picture.group == name] for name in GROUPS}
        for files in pool.map(lambda name: make(name, members[name], rasteriser), GROUPS):
            write_changed(options.out / folder, files)
    if options.sheets is None:
        rasteriser.drop_unused()


def build(options):
    scores = sorted((options.content / "sounds").glob("*.score")) if options.sheets is None else []
    # Synthesis is pure Python, so it needs processes of its own to run beside the pictures.
    with ProcessPoolExecutor(SOUND_WORKERS) as pool:
        jobs = {score: pool.submit(sound.render, score, options.out / "sound-cache") for score in scores}
        build_pictures(options)
        for score, job in jobs.items():
            try:
                write_changed(options.out / "assets", {f"sound/{score.stem}.mp3": job.result()})
            except (ValueError, TypeError, ZeroDivisionError) as error:
                raise SourceError(score, error) from error


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives assets/")
    parser.add_argument("--content", type=Path, default=CONTENT, help="the folder of the sources")
    parser.add_argument("--sheets", nargs="?", const="", metavar="REGEX",
                        help="write contact-sheets/ instead, of the pictures whose group/name matches")
    try:
        build(parser.parse_args())
    except SourceError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
