#pragma once

#include <string>
#include <vector>

#include "module/guide/views/Starters.h"
#include "platform/controls/TextInput.h"

namespace kordane {

/// Asks the new player for a name, and suggests some.
class NameForm : public Node {
public:
    /// Trimmed, and never empty.
    static constexpr EventType<std::string> NAMED{"named"};

    explicit NameForm(const Starter& companion);

    /// Why the last name was not taken.
    void showRefusal(const std::string& reason) { _reasonT->setText(reason); }

private:
    void suggestName();
    void confirm();

    std::vector<std::string> _suggestions;
    Ref<TextInput> _nameT;
    Ref<TextField> _reasonT;
};

} // namespace kordane
