#pragma once

#include "shell/rules/Products.h"
#include "shell/ui/UserDialog.h"

/// A dialog whose art has a PurseChoice: game chips, tournament chips or tokens.
class PurseChoiceDialog : public UserDialog {
protected:
    PurseChoiceDialog(const QString& art, QObject* owner, const std::function<void(StoreKind)>& onChoice);
};
