#pragma once

// Writes a finite double as stored documents have always held it, byte for
// byte: the digits of the Grisu2 algorithm as nlohmann-json 3.11 runs it
// (round-trip exact, though not always the shortest), plain notation from
// 10^-5 up to 10^15 and a whole number with ".0". The stored bytes are the
// program's own, so they are pinned here rather than left to a library's
// internals. destino needs room for 32 bytes; returns the end of the text.
char *escribirRealJson(char *destino, double valor);
