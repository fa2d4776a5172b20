#pragma once

#include "platform/Clip.h"

/// The one Back button. Exactly one container or bet screen holds it at a time: the innermost.
class BackButton : public QObject {
public:
    explicit BackButton(Clip& button);

    /// Takes the button from whoever holds it.
    void take(const QObject* holder, std::function<void()> onBack);
    /// Nothing happens unless `holder` holds it.
    void release(const QObject* holder);

    void setShown(bool shown);
    /// As a tap would. False when the button is hidden.
    bool press();

private:
    void fillLabel();

    Clip& m_button;
    Owner m_holder;
    Handle m_listener;
};
