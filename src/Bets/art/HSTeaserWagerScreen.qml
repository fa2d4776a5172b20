TeaserWagerScreen {
    school: true
}
