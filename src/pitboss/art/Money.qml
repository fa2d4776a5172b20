import "../Panels"

// A signed amount in a TableRow.
MoneyCell { y: (parent.height - height) / 2; width: 137; height: 56 }
