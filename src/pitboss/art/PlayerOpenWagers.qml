Sheet {
    WagersTable {}
}
