#pragma once

#include "platform/View.h"

class InputField;
class Viewport;

/// The numeric keypad that serves every amount field. It enforces no length and no format; the fields do.
class Keypad : public QObject {
public:
    Keypad(Clip& root, Viewport& viewport);

    void show(InputField& field);
    /// The field that was served gets a focusOut().
    void hide();
    bool serves(const InputField& field) const;

private:
    Clip* makeKeys();
    void release();
    void edit(const std::function<void(InputField&)>& change);
    void onKey(QKeyEvent& event);

    Clip& m_root;
    Viewport& m_viewport;
    Lazy<Clip> m_keys{[this] { return makeKeys(); }};
    QPointer<InputField> m_field;
    /// Owns whatever watches the served field.
    QObject* m_watch = nullptr;
};
