#pragma once
// Shared pieces of the 2020 file tests: the 2022 fixture's database with the client record of the
// exercise 2020, the 2020 generator with its clock at 15 March 2020, and the 2022 generator on the same
// database, so that a test can show what the same rows give under the rules of 2022.
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2022/Fixture2022.h"

class Teste2020Base : public Teste2022Base {
protected:
    void SetUp() override {
        Teste2022Base::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2020'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2020-12-31'");
    }
    TContextoGeracao Contexto2020() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2020, 3, 15); };
        return ctx;
    }
    // Extra-budget account 700 of unit 01002 (court type 1, subtype 001, breakdown 000) and its revenue
    // line `ficha`.
    void FichaExtra(int ficha) {
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
             "SEQ_TCE) VALUES (1, 700, 1, 700, '01002', 'INSS RETIDO', '1', '001', '000')");
        Insere("RECDIS", {{"DB", 1},
                          {"PK_RECDIS", ficha + 100},
                          {"FICHA", ficha},
                          {"EMPRESA", 1},
                          {"EXTRA", "S"},
                          {"FICHA_EXTRA", 700},
                          {"BALCO", "211100"}});
    }
    std::unique_ptr<TDmArqs_2020> Novo2020() { return std::make_unique<TDmArqs_2020>(Contexto2020()); }
    std::unique_ptr<TDmArqs_2022> Novo2022Em2020() { return std::make_unique<TDmArqs_2022>(Contexto2020()); }
    // The 2020 run writes every monthly file whatever list it is given (its profile takes none): a test of
    // some files reads the log rows of those files only.
    bool GeraMensal(TDmArqs_2026 &g, const QStringList &arquivos,
                    const QString &mes = QStringLiteral("03 - MARÇO"),
                    const QString &entidades = QStringLiteral("1")) {
        m_pedidos = arquivos;
        return Teste2022Base::GeraMensal(g, arquivos, mes, entidades);
    }
    bool Gera(TDmArqsBase &g, const QStringList &arquivos, const QString &mes = QStringLiteral("03 - MARÇO")) {
        m_pedidos = arquivos;
        return Teste2022Base::Gera(g, arquivos, mes);
    }
    QStringList Log(TDmArqsBase &g, bool comSolucao = false) const {
        const QStringList todas = Teste2022Base::Log(g, comSolucao);
        if (m_pedidos.isEmpty())
            return todas;
        QStringList r;
        for (const QString &l : todas) {
            const QString arquivo = l.section(u'|', 2, 2).toUpper();
            for (const QString &c : m_pedidos)
                if (arquivo.startsWith(c.toUpper())) {
                    r << l;
                    break;
                }
        }
        return r;
    }
    QStringList m_pedidos;
    // The list row the core gave a file when it closed, "lines|size|status|state" ("" when it did not).
    QString Conclusao(const QString &arquivo) const {
        const int i = int(progresso.Chamadas.indexOf(QStringLiteral("IniciarArquivo(%1)").arg(arquivo)));
        for (int k = i + 1; i >= 0 && k < progresso.Chamadas.size(); ++k) {
            if (progresso.Chamadas[k].startsWith(QStringLiteral("IniciarArquivo(")))
                break;
            if (progresso.Chamadas[k].startsWith(QStringLiteral("ConcluirArquivo(")))
                return progresso.Chamadas[k].mid(16).chopped(1);
        }
        return QString();
    }
};
