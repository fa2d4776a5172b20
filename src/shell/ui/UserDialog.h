#pragma once

#include "platform/View.h"

/// A dialog that shows something of the signed-in user's. It opens above everything but the loading overlay,
/// and closes by its close button, if it has one, or when the user goes.
class UserDialog : public View {
protected:
    UserDialog(const QString& art, QObject* owner, const QString& closeButton = "CloseBtn");

    struct Text {
        const char* field;
        const char* key;
        const char* fallback;
    };
    /// Keeps the fields filled with their phrases, upper-cased. A button's name stands for its label.
    void showTexts(std::vector<Text> texts);
};

/// Closes the view if it has been made.
template <typename T>
void closeIfOpen(const Lazy<T>& view)
{
    if (T* open = view.ifMade())
        open->close();
}
