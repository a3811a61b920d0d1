/*
 * Looks up, by file code, the length that a monthly file's lines must have, from one constant
 * table shared by every source that includes it.
 */
#pragma once
// The record width of each of the forty monthly files of 2019, by file code.
#include <QHash>
#include <QString>

// The width counts the record type and the sequence number but not the line end: an ALQ trailer is
// "99", 234 blanks and six digits, 242 in all. A code not in the table reads as 0 through value(),
// with no error.
inline const QHash<QString, int> &LargurasMensal2019() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; a QHash has no fixed order, so iterating it does not follow the order written here.
    static const QHash<QString, int> l{
        {"IDE", 28},  {"ORGAO", 413}, {"ISI", 638},  {"UOC", 390},   {"REC", 160}, {"ARE", 289}, {"AOC", 86},
        {"COB", 324}, {"EMP", 979},   {"ANL", 349},  {"EOC", 77},    {"LQD", 357}, {"ALQ", 242}, {"EXT", 90},
        {"AEX", 78},  {"OPS", 428},   {"AOP", 391},  {"CON", 939},   {"RSP", 157}, {"CTB", 96},  {"TRB", 77},
        {"CVC", 262}, {"ECL", 76},    {"DMR", 35},   {"TFR", 59},    {"DCL", 90},  {"DIC", 216}, {"PAR", 62},
        {"DFR", 213}, {"AAL", 287},   {"PCT", 185},  {"LNC", 1042},  {"ABL", 1034}, {"RPL", 397}, {"HBL", 929},
        {"JGL", 329}, {"HML", 329},   {"PRL", 338},  {"ARP", 678},   {"DSI", 1046}};
    return l;
}
