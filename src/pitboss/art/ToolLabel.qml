import Kavomark

// The name of the select that follows it.
Label { height: Theme.control; color: Theme.muted }
