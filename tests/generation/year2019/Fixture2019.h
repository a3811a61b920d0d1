#pragma once
// Shared pieces of the 2019 file tests: a 2020 fixture's database with the client record of the
// exercise 2019 (the entity with its standard unit, which a 2019 balance needs), the 2019 generator with
// its clock at 15 March 2019, and the 2020 generator on the same database, so that a test can show what
// the same rows give under the rules of 2020.
#include "generation/year2019/DmArqs_2019.h"
#include "generation/year2020/Fixture2020.h"

#include <QDir>

#include <functional>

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
    // A source of the budget of Orcamento (revenue 1000,00, dotation 500,00) and the source field its
    // records "11" of REC and DSP carry.
    struct TFonteOrcamento {
        const char *grupo, *codigo, *fonte;
    };
    // For each case, the budget under its source through a planning run of `novo`: the records "11"
    // of REC and DSP (the files `rec` and `dsp`, whose record holds `elementoDsp` between the action
    // and the source) carry the source field at its three digits, and a longer value is an error row
    // naming the field (REC's at position 16, DSP's at 26) with what it held and what was written.
    void ConfereFontesOrcamento2019(const QString &rec, const QString &dsp, const QString &elementoDsp,
                                    std::initializer_list<TFonteOrcamento> casos,
                                    const std::function<std::unique_ptr<TDmArqsBase>()> &novo) {
        this->Receitas();
        for (const TFonteOrcamento &c : casos) {
            SCOPED_TRACE(std::string(c.grupo) + "/" + c.codigo);
            this->Exec("DELETE FROM RECORC");
            this->Exec("DELETE FROM DESORC");
            this->Orcamento(QLatin1String(c.grupo), QLatin1String(c.codigo));
            auto g = novo();
            ASSERT_TRUE(this->Loa(*g));
            const QString fonte = QLatin1String(c.fonte);
            EXPECT_EQ(this->Registros(rec, "11"),
                      QStringList{Reg({"11", "01", "01", "111250010", fonte.left(3), "000000001000,00",
                                       Brancos(97), "000002"})});
            EXPECT_EQ(this->Registros(dsp, "11"),
                      QStringList{Reg({"11", "0007", "01", "01", "04", "122", "2015", elementoDsp,
                                       fonte.left(3), "000000000500,00", "000002"})});
            QStringList excessos;
            if (fonte.size() > 3)
                for (const auto &[arquivo, posicao] : {std::pair{rec, 16}, std::pair{dsp, 26}})
                    excessos << QStringLiteral(
                                    "TAM.%1|E|%2|2|Arquivo %2, linha 2, campo \"fonte\" (posição %3) "
                                    "(tipo N, tamanho 3): o valor \"%4\" não cabe no campo e foi "
                                    "gravado como \"%5\".")
                                    .arg(arquivo.left(3), arquivo)
                                    .arg(posicao)
                                    .arg(fonte, fonte.left(3));
            EXPECT_EQ(this->Log(*g).filter(QStringLiteral("TAM.")), excessos);
        }
    }
    QStringList Arquivos() const {
        QStringList l = QDir(this->Pasta()).entryList(QDir::Files);
        l.sort();
        return l;
    }
};

using Teste2019Base = Teste2019Sobre<Teste2020Base>;
