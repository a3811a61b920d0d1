#pragma once
// The 2019 monthly tests' fixture: the 2020 monthly fixture's units, sheet and supplier under the
// exercise 2019, with commitments of March 2019.
#include "generation/year2018/DmArqs_2018.h"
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
    // The 2019 generator, or for 2018 the 2018 one, on the same data.
    std::unique_ptr<TDmArqs_2019> NovoDe2019Ou2018(int ano) {
        if (ano == 2018)
            return std::make_unique<TDMArqs_2018>(this->Contexto2019());
        return this->Novo2019();
    }
    // The line number (from 1) of the record of type `tipo` whose `largura` characters at `posicao` are
    // `valor`; 0 when no record has them.
    static int LinhaDoRegistro(const QStringList &linhas, const QString &tipo, int posicao, int largura,
                               const QString &valor) {
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].startsWith(tipo) && linhas[i].mid(posicao, largura) == valor)
                return i + 1;
        return 0;
    }
    // The log rows of one file, sorted.
    QStringList LogOrdenado(TDmArqsBase &g, const QString &arquivo) {
        QStringList l = this->Log(g, true).filter(u'|' + arquivo + u'|');
        l.sort();
        return l;
    }
};
