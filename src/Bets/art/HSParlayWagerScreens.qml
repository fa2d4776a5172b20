ParlayWagerScreen {
    school: true
}
