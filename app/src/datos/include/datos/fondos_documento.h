#pragma once

#include <QString>

#include <string_view>
#include <vector>

// The "fondoRuta" of the first panels of a stored document, read without
// building the document: values before and after are skipped unparsed, and
// reading stops once enough are found. A text that is not a storyboard
// object yields an empty list.
std::vector<QString> primerosFondos(std::string_view documento, std::size_t maximo = 6);
