// Keeps a library target valid while its folders hold no source of their own yet.
