Question {
    objectName: "ConfirmWinner"
    messageName: "ConfirmWinnerTxt"
    yesName: "CWYesBtn"
    noName: "CWNoBtn"
    closeName: "CWCloseBtn"
}
