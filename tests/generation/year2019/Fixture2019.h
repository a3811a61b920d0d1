#pragma once
// Shared pieces of the 2019 file tests: the 2020 fixture's database with the client record of the
// exercise 2019 (the entity with its standard unit, which a 2019 balance needs), the 2019 generator with
// its clock at 15 March 2019, and the 2020 generator on the same database, so that a test can show what
// the same rows give under the rules of 2020.
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/Fixture2020.h"

#include <QDir>

class Teste2019Base : public Teste2020Base {
protected:
    void SetUp() override {
        Teste2020Base::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2019'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2019-12-31'");
        Exec("UPDATE TABEMPRESA SET COD_UNID = 1");
    }
    TContextoGeracao Contexto2019() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2019, 3, 15); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2019> Novo2019() { return std::make_unique<TDmArqs_2019>(Contexto2019()); }
    std::unique_ptr<TDmArqs_2020> Novo2020Em2019() { return std::make_unique<TDmArqs_2020>(Contexto2019()); }
    // Test writers over every file of every type: each writes "<code><month>.txt" with one record and a
    // trailer; `chamados` gathers the codes called. The file of `comErro` logs one row of kind `tipoErro`.
    static void Escritores(TDmArqsBase &g, QStringList &chamados, const QString &comErro = QString(),
                           const QString &tipoErro = QStringLiteral("E")) {
        TDmArqsBase *p = &g;
        for (const QString &tipo : {TiposGeracao::LOA, TiposGeracao::Mensal, TiposGeracao::Folha,
                                    TiposGeracao::Balanco})
            for (const QString &c : g.Perfil().OrdemSemLista(tipo)) {
                auto escreve = [p, &chamados, c, comErro, tipoErro](const QString &mes) {
                    chamados << c;
                    p->AbreArquivo(c + mes + QStringLiteral(".txt"));
                    if (c == comErro)
                        p->GravaLog("T.0001", "Teste", tipoErro, p->Arq, "Problema de teste", "Nenhuma", p->Seq);
                    p->GravaLinha(p->FormataCampo("N", "10", 2) + p->FormataCampo("S", c, 8) +
                                  p->FormataCampo("N", QString::number(p->Seq), 6));
                    p->FechaArquivo(8);
                };
                g.RegistraEscritor(tipo, c, escreve);
                g.RegistraEscritorSemLista(tipo, c, escreve);
            }
    }
    QStringList Arquivos() const {
        QStringList l = QDir(Pasta()).entryList(QDir::Files);
        l.sort();
        return l;
    }
};
