#pragma once
// The 2019 monthly tests' fixture: the 2020 monthly fixture's units, sheet and supplier under the
// exercise 2019, with commitments of March 2019.
#include "generation/year2019/Fixture2019.h"
#include "generation/year2020/Mensal2020Fixture.h"

class Mensal2019Base : public Teste2019Sobre<Mensal2020Base> {
protected:
    // A commitment of 10 March 2019 on sheet 1, element 3.1.90.`elemento`.00.
    void Empenho2019(int pk, int nempg, const QString &elemento, const QString &valor,
                     QVariantMap extra = {}) {
        extra.insert(QStringLiteral("DATAE"), QDate(2019, 3, 10));
        Empenho(pk, nempg, elemento, valor, extra);
    }
};
