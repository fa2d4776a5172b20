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
    /// Set for a request that acts: its reply counts as accepted only when it is a JSON object (a page of
    /// markup or a garbled body may come from a server that has acted, and yet says nothing that could be
    /// counted) and carries the members that this names. They are dotted paths separated by spaces, each
    /// with a text or a number, where a trailing "#" asks for a number and "{}" for a map. An empty
    /// text asks for nothing beyond the object. Whether a reply refuses is decided by `success` alone.
    const char* accepted = nullptr;
};
