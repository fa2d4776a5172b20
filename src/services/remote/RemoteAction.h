#pragma once

/// One action of the server.
struct RemoteAction {
    /// A name in braces in the path, filled from the parameter of that name or else from `fallback`.
    struct Placeholder {
        const char* name = nullptr;
        const char* fallback = "";
    };

    const char* url;
    const char* method = "get";
    Placeholder placeholders;
    /// Its fields and replies carry credentials or purchase data, and stay out of the log altogether.
    bool confidential = false;
    /// What an acceptance of an acting request carries: members named by dotted paths and separated by
    /// spaces, each with a plain value, a trailing "#" asking for a number. A reply without them has not
    /// been understood, whatever it says of success.
    const char* accepted = nullptr;
};
