SchedulePage {
    rowHeight: 350

    ConfirmWinner {}
    Success {}
}
