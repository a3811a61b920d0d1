#pragma once
// Shared pieces of the 2019 file tests: a 2020 fixture's database with the client record of the
// exercise 2019 (the entity with its standard unit, which a 2019 balance needs), the 2019 generator with
// its clock at 15 March 2019, and the 2020 generator on the same database, so that a test can show what
// the same rows give under the rules of 2020.
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/Fixture2020.h"

#include <QDir>

template <class Base> class Teste2019Sobre : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->Exec("UPDATE CADCLI SET MEXER = '2019'");
        this->Exec("UPDATE CONDIA_TCE SET DATAE = '2019-12-31'");
        this->Exec("UPDATE TABEMPRESA SET COD_UNID = 1");
    }
    TContextoGeracao Contexto2019() {
        TContextoGeracao ctx = this->Contexto();
        ctx.Hoje = [] { return QDate(2019, 3, 15); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2019> Novo2019() { return std::make_unique<TDmArqs_2019>(Contexto2019()); }
    std::unique_ptr<TDmArqs_2020> Novo2020Em2019() { return std::make_unique<TDmArqs_2020>(Contexto2019()); }
    // The 2019 generator, or the 2020 one on the same data.
    std::unique_ptr<TDmArqs_2020> NovoDoAno(int ano) {
        if (ano == 2019)
            return Novo2019();
        return Novo2020Em2019();
    }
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
    // A dotation (default 1500.00) on program 0012 / 04.122 / project 2001 / 3.1.90.`elemento` in unit
    // 01001 (court codes: organ 1, unit 2) under source group 1, code 2, on sheet `pk`.
    void Despesa(int pk = 1, const char *elemento = "11", const char *dotacao = "1500.00") {
        this->Exec("UPDATE TABUNIDADE SET CODAUDESP = 2 WHERE PODER = '01' AND ORGAO = '001' AND UNIDADE = '01'");
        this->Insere("DESORC",
                     {{"DB", 1},
                      {"PK_DESORC", pk},
                      {"FICHA", pk},
                      {"EMPRESA", 1},
                      {"PODER", "01"},
                      {"ORGAO", "001"},
                      {"UNIDADE", "01"},
                      {"PROGRAMA", "0012"},
                      {"FUNCAO", "04"},
                      {"SUBFUNCAO", "122"},
                      {"PROJATIV", "2001"},
                      {"CATEGORIA", "3"},
                      {"GRUPO", "1"},
                      {"MODALIDADE", "90"},
                      {"ELEMENTO", QLatin1String(elemento)},
                      {"FONGRUPO", "1"},
                      {"FONCODIGO", "2"}},
                     {}, {{"DOTAC", QLatin1String(dotacao)}});
    }
    QStringList Arquivos() const {
        QStringList l = QDir(this->Pasta()).entryList(QDir::Files);
        l.sort();
        return l;
    }
};

using Teste2019Base = Teste2019Sobre<Teste2020Base>;
