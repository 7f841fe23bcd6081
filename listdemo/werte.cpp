/*
 * Checks and reads value lists through common/value_list.h, adding the limit of hoechstensWerte
 * values.
 */
#include "werte.h"

#include "common/value_list.h"

namespace listdemo {

std::string werteFehler(const std::string& text) {
    return valueListFault(text, hoechstensWerte);
}

std::vector<int> werteAus(const std::string& text) {
    return valueList(text);
}

} // namespace listdemo
