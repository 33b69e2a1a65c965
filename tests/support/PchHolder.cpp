// Holds the precompiled header of the unoptimised test programs; it has no code of its own.
