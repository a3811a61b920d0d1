#pragma once
// Shared pieces of the balance file tests: the 2026 generator with its clock at 10 February 2027 and a
// balance run of chosen files.
#include "generation/writers/MensalFixture.h"

class BalancoTestBase : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        Exec("UPDATE TABEMPRESA SET COD_UNID = 1 WHERE EMPRESA = 1");
    }
    std::unique_ptr<TDmArqs_2026> NovoBalanco() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2027, 2, 10); };
        return std::make_unique<TDmArqs_2026>(ctx);
    }
    bool GeraBalanco(TDmArqs_2026 &g, const QStringList &arquivos,
                     const QString &entidades = QStringLiteral("1")) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos(QStringLiteral("BALANÇO"), entidades, Pasta(), QString(), false, false, lista);
    }
    // Every line of the file has `largura` characters (the file ends in CR LF).
    void ConfereLarguras(const QString &nome, int largura) {
        const QStringList l = Linhas(nome);
        ASSERT_FALSE(l.isEmpty()) << nome.toStdString();
        for (int i = 0; i < l.size(); ++i)
            EXPECT_EQ(l[i].size(), largura) << nome.toStdString() << " line " << i + 1;
    }
};

inline QString V(const char *valor) {
    return QString::fromLatin1(valor).rightJustified(13, u'0');
}
