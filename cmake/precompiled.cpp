// The translation unit from which the precompiled header is made.
