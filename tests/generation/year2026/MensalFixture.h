#pragma once
// Shared pieces of the monthly file tests: the 2026 generator with its clock at 15 March 2026 and a
// monthly run of chosen files.
#include "generation/year2026/LoaFixture.h"

class MensalTestBase : public LoaTestBase {
protected:
    std::unique_ptr<TDmArqs_2026> NovoMensal() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2026, 3, 15); };
        return std::make_unique<TDmArqs_2026>(ctx);
    }
    // A monthly run of the given files (the journal's sequence check is not what these tests are about).
    bool GeraMensal(TDmArqs_2026 &g, const QStringList &arquivos,
                    const QString &mes = QStringLiteral("03 - MARÇO"),
                    const QString &entidades = QStringLiteral("1")) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("MENSAL", entidades, Pasta(), mes, false, true, lista);
    }
    // Lines of a written file, CR LF removed.
    QStringList Linhas(const QString &nome) const {
        QByteArray b = Saida(nome);
        if (b.endsWith("\r\n"))
            b.chop(2);
        QStringList out;
        for (const QByteArray &l : b.split('\n'))
            out << FromAnsi(l.endsWith('\r') ? l.chopped(1) : l);
        return out;
    }
    void Responsavel(int codigo, const QString &tipo, const QString &inicio, const QString &fim,
                     const QVariantMap &extra = {}) {
        QVariantMap r{{"DB", 1},
                      {"EMPRESA", 1},
                      {"CODIGO", codigo},
                      {"NOME", QStringLiteral("PESSOA %1").arg(codigo)},
                      {"CPF", QStringLiteral("%1").arg(codigo, 11, 10, QChar(u'0'))},
                      {"TIPO_RESP", tipo},
                      {"DATA_INICIO", QDate::fromString(inicio, Qt::ISODate)},
                      {"DATA_FIM", QDate::fromString(fim, Qt::ISODate)}};
        Insere(QStringLiteral("RESPONSAVEIS"), r, extra);
    }
    // One row of `valores` overridden by `extra`; `literais` are pasted as they are (a money literal).
    void Insere(const QString &tabela, QVariantMap valores, const QVariantMap &extra = {},
                const QVariantMap &literais = {}) {
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            valores.insert(it.key(), it.value());
        QStringList cols, params;
        for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
            cols << it.key();
            params << u':' + it.key();
        }
        for (auto it = literais.cbegin(); it != literais.cend(); ++it) {
            cols << it.key();
            params << it.value().toString();
        }
        Exec(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, cols.join(", "), params.join(", ")),
            valores);
    }
};

inline QString N(qint64 v, int n) {
    return QStringLiteral("%1").arg(v, n, 10, QChar(u'0'));
}
inline QString Zeros(int n) {
    return QString(n, u'0');
}
