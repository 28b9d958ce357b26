#pragma once
// InputField: a one-line text the player edits. A press focuses it; typed text (fed with
// Input::FeedText) is appended while focused, at most characterLimit code points (0 = no
// limit); "\b" erases the last code point; "\n" or "\r", or a press elsewhere, ends the
// edit. onValueChanged follows every change, onEndEdit the end of an edit.

#include "engine/event/event.h"
#include "engine/ui/selectable.h"

#include <string>

namespace vx {

class Graphic;
class Text;

class InputField : public Selectable
{
public:
    int characterLimit = 0;
    Text* textComponent = nullptr;  // shows the text
    Graphic* placeholder = nullptr; // shown while the text is empty
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    /// Cut to characterLimit; raises onValueChanged on a change.
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void OnDisable() override;
    void Update() override;

private:
    void Assign(std::string t, bool notify);
    void Show();
    std::string value;
    bool focused = false;
};

} // namespace vx
