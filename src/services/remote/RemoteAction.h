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
    /// What the reply to an acting request carries when it is accepted but does not say `success` true:
    /// members named by dotted paths and separated by spaces, each with a text, number or flag, where a
    /// trailing "#" asks for a number and "{}" for a map. Any other reply has not been understood.
    const char* accepted = nullptr;
};
