#pragma once

#include <string>

#include "module/guide/controller/BaseAction.h"
#include "module/guide/views/NameForm.h"

namespace kordane {

/// Turns a login into a player: the story, the choice of a starter hero, the name.
class Step1Action : public BaseAction {
public:
    Step1Action() : BaseAction(1) {}

private:
    /// Nothing yet: the player comes to be in this step.
    Holdings needs() const override { return {}; }
    void enterStep() override;
    void removeComponent() override;

    void showPicker();
    void showNameForm();
    void createUser(const std::string& name);
    /// Takes the view before from the native stage.
    void replaceView(Ref<Node> view);

    Ref<Node> _view;
    Ref<Node> _ground; ///< on the game stage, so that the loading overlay shows on it
    Ref<NameForm> _form;
    size_t _chosen = 0;
};

} // namespace kordane
