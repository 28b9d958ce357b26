/*
 * Keeps the edited string and pushes it to the text component and placeholder. Setters and typed
 * input both pass through Assign, which applies the limit, refreshes the display and then raises
 * the change event, so listeners see the new value already in place.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace vx {

void InputField::Assign(std::string t, bool notify)
{
    if (characterLimit > 0 && Utf8Length(t) > size_t(characterLimit)) {
        size_t i = 0;
        // Leaves i at the byte just after the last code point kept, so a multi-byte character is
        // never split: limit 2 on "aéb" gives i = 3 and drops only the "b".
        for (int n = 0; n < characterLimit; ++n)
            DecodeUtf8(t, i);
        t.erase(i);
    }
    const bool changed = t != value;
    value = std::move(t);
    Show();
    if (changed && notify) onValueChanged.Raise(value);
}

void InputField::SetText(const std::string& t)
{
    Assign(t, true);
}
void InputField::SetTextWithoutNotify(const std::string& t)
{
    Assign(t, false);
}

void InputField::Show()
{
    if (textComponent) textComponent->text = value;
    if (placeholder) placeholder->SetEnabled(value.empty());
}

void InputField::ActivateInputField()
{
    if (!IsInteractable()) return;
    focused = true;
}

void InputField::DeactivateInputField()
{
    // Focus is cleared before the event, so a repeated or nested call returns here and an edit
    // ends only once.
    if (!focused) return;
    focused = false;
    onEndEdit.Raise(value);
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update()
{
    Show();
    if (!focused) return;
    const std::string& typed = Input::inputString();
    // The frame's input is applied to a copy, so several typed characters raise at most one change
    // event. Characters after a line end in the same frame are dropped.
    std::string next = value;
    bool finished = false;
    for (size_t i = 0; i < typed.size() && !finished;) {
        const size_t begin = i;
        const uint32_t cp = DecodeUtf8(typed, i);
        if (cp == '\b') {
            PopUtf8(next);
        } else if (cp == '\n' || cp == '\r') {
            finished = true;
        } else if (cp >= 0x20 && (characterLimit <= 0 || Utf8Length(next) < size_t(characterLimit))) {
            next.append(typed, begin, i - begin);
        }
    }
    // Must come before the edit is ended, so onEndEdit carries this frame's text.
    Assign(std::move(next), true);
    if (finished) {
        EventSystem& es = EventSystem::Current();
        if (es.currentSelectedGameObject() == &gameObject())
            es.SetSelectedGameObject(nullptr); // deselect ends the edit
        else
            DeactivateInputField();
    }
}

} // namespace vx
