SchedulePage {
    rowHeight: 170

    ConfirmWinner {}
}
