#pragma once
// A case of the field formatter: the kind, the value and the width of a layout field, the text the
// layout gives and whether the value did not fit. Shared by the yearly formatter tables.
#include "generation/core/CampoFixo.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

struct TCaso {
    const char *tipo;
    QString valor;
    int tamanho;
    QString esperado;
    bool excede;
};

inline void PrintTo(const TCaso &c, std::ostream *os) {
    *os << c.tipo << " '" << c.valor.toStdString() << "' " << c.tamanho;
}

// The field of the case under a formatter variant: its text, always at the field's width, and the
// overflow report.
inline void ConfereCaso(const TCaso &c, TVarianteFormatador variante) {
    const TCampoFormatado r = FormataCampoFixo(QString::fromLatin1(c.tipo), c.valor, c.tamanho, variante);
    EXPECT_EQ(r.Texto, c.esperado);
    EXPECT_EQ(r.Texto.size(), c.tamanho);
    EXPECT_EQ(r.Excedeu, c.excede);
}
