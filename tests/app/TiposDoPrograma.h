#pragma once

// The classes and structs a source text defines at namespace scope, by their
// fully qualified names. The program links into one binary: two different
// definitions under one name break each other silently (the link keeps one
// destructor, one vtable, one inline function for both), so every such name
// must be defined once in src/.
//
// A reader of the source text, not a compiler: comments, strings and
// preprocessor lines are skipped; what an anonymous namespace, a class or a
// function body holds is not at namespace scope; forward declarations, enum
// classes and template parameters define nothing. A template specialisation is
// named with its arguments (hash<Codigo>).

#include <map>
#include <string>
#include <vector>

struct DefinicaoDeTipo {
    std::string nome; // fully qualified, without a leading "::"
    int linha = 0;
};

std::vector<DefinicaoDeTipo> tiposDefinidos(const std::string& texto);

// Each name defined in more than one file under `pasta` (.h and .cpp files,
// recursively), with "file:line" of each definition, the file relative to
// `pasta`.
std::map<std::string, std::vector<std::string>> tiposRepetidos(const std::string& pasta);
