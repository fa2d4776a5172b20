StraightWagerScreens {
    school: true
}
