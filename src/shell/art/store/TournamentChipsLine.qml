GameChipsLine {
    purse: 2
}
