// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Accessible.hpp"
#include "platform/Text.hpp"

#include <string>

namespace hangman::platform {

class TextLabel;
class Button;

// A mark the front end shows on an object besides its text: a letter found or missed, a blank that
// holds a capital, or a letter shown only because the round was lost.
enum class Mark { None, Hit, Miss, Capital, Revealed };

// An object of the scene: shown while active, hidden while inactive, together with everything inside it.
class SceneObject {
public:
    virtual ~SceneObject() = default;

    virtual const std::string& Name() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetMark(Mark mark) = 0;
    virtual Mark GetMark() const = 0;
    // What a screen reader calls the object; empty, its label's text stands for it.
    virtual void SetAccessibleName(TextView name) = 0;
    virtual const Text& AccessibleName() const = 0;

    // The text label or button this object carries, or null.
    virtual TextLabel* Label() = 0;
    virtual Button* GetButton() = 0;

protected:
    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
};

class TextLabel {
public:
    virtual ~TextLabel() = default;

    virtual void SetText(TextView text) = 0;
    virtual const Text& GetText() const = 0;
    // A disabled label is not drawn; its object stays as it is.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual SceneObject& Owner() = 0;

protected:
    TextLabel() = default;
    TextLabel(const TextLabel&) = delete;
    TextLabel& operator=(const TextLabel&) = delete;
};

class Button {
public:
    virtual ~Button() = default;

    // A button that is not interactable is drawn as used and cannot be pressed.
    virtual void SetInteractable(bool interactable) = 0;
    virtual bool IsInteractable() const = 0;
    virtual SceneObject& Owner() = 0;

protected:
    Button() = default;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;
};

} // namespace hangman::platform
