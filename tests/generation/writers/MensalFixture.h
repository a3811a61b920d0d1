#pragma once
// Shared pieces of the monthly file tests: the 2026 generator with its clock at 15 March 2026 and a
// monthly run of chosen files.
#include "generation/writers/LoaFixture.h"

#include <QHash>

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
    // Of each record of type `tipo` of a written file, in the file's order, the parts at the given
    // (position, length) pairs joined by "/".
    QStringList PartesDosRegistros(const QString &nome, const QString &tipo,
                                   const QList<std::pair<int, int>> &partes) const {
        QStringList out;
        for (const QString &l : Linhas(nome)) {
            if (!l.startsWith(tipo))
                continue;
            QStringList p;
            for (const auto &[de, n] : partes)
                p << l.mid(de, n);
            out << p.join(u'/');
        }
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
    // The manager without area code, the accountant with both parts and the internal control without
    // number, each in office for the whole exercise `ano`.
    void ResponsaveisDeFonesIncompletos(int ano) {
        const QString inicio = QStringLiteral("%1-01-01").arg(ano), fim = QStringLiteral("%1-12-31").arg(ano);
        Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), inicio, fim, {{"FONE", "32221234"}});
        Responsavel(2, QStringLiteral("4 - Contador"), inicio, fim, {{"DDDFONE", "62"}, {"FONE", "32225678"}});
        Responsavel(3, QStringLiteral("5 - Controle Interno"), inicio, fim, {{"DDDFONE", "62"}});
    }
    // "kind:telephone" of each record of a responsible person in ORGAO or UOC (UOC's "10" is the unit).
    QStringList FonesDosResponsaveis(const QString &arquivo) const {
        const QHash<QString, int> posicao{{"10", 297}, {"11", 234}, {"12", 292}, {"13", 183}};
        QStringList r;
        for (const QString &l : Linhas(arquivo))
            if (posicao.contains(l.left(2)) && !(arquivo.startsWith(u"UOC") && l.startsWith(u"10")))
                r << l.left(2) + u':' + l.mid(posicao.value(l.left(2)), 10);
        return r;
    }
    // A bank account of the city hall in unit 01002 (unit key 2), registered on 1 January of `ano`.
    void ContaBancaria(int pk, const QString &conta, int ano, const QVariantMap &extra = {}) {
        Insere(QStringLiteral("DESCON"),
               {{"DB", 1},
                {"PK_DESCON", pk},
                {"CONTA", conta},
                {"EMPRESA", 1},
                {"CODLOCC", "01002"},
                {"FK_TABUNIDADE", 2},
                {"BANCO", "001"},
                {"AGENCIA_XML", "0012"},
                {"CONTA_XML", "12345"},
                {"DV_CONTA_XML", "1"},
                {"DTLAN", QDate(ano, 1, 1)}},
               extra);
    }
    // A detail already repaired: court account 1/2, bank 1, agency 0012, account `numero`, digit 1,
    // type 01, source 1.869.000.
    void DetalheContaBancaria(int pk, int descon, const QString &conta, int contad, const QString &numero,
                              const QVariantMap &extra = {}) {
        Insere(QStringLiteral("DESCON_DETALHE"),
               {{"DB", 1},
                {"PK_DESCON_DETALHE", pk},
                {"FK_DESCON", descon},
                {"CONTA", conta},
                {"CONTAD", contad},
                {"BALCO_TCE", "111120100"},
                {"TIPOCONTA_TCE", "01"},
                {"BANCO_TCE", "1"},
                {"AGENCIA_TCE", "0012"},
                {"CONTA_TCE", numero},
                {"DVCONTA_TCE", "1"},
                {"ORGAO_TCE", "1"},
                {"UNIDADE_TCE", "2"},
                {"FONGRUPO", "1"},
                {"FONCODIGO", "869"},
                {"VINGRUPO", "000"}},
               extra);
    }
    // The commitment `nempg` (key `pkemp`) of `dataEmpenho` carried over on budget sheet 30 (supplier 1,
    // former codes 04.122.0001.2001 and 3.3.90.30.01 of unit 01001), 100 of balance and of initial value.
    void RestoAPagar(int pkemp, int nempg, const QDate &dataEmpenho) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", 30},
                {"NEMPG", nempg},
                {"DATAE", dataEmpenho},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CODLO_ANT", "01001"},
                {"CFPRO_ANT", "04.122.0001.2001"},
                {"CATEC_ANT", "3.3.90.30.01"},
                {"VAORIGINAL", 100}},
               {}, {{"VADEM", "100"}});
    }
    // The cancellation `pkemp` of the carried-over commitment `pkempa` (budget sheet 30, supplier 1).
    void CancelamentoResto(int pkemp, int pkempa, const QDate &data, const QString &valor) {
        Insere(QStringLiteral("DESPES"),
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"PKEMPA", pkempa},
                {"FICHA", 30},
                {"NEMPG", pkemp},
                {"DATAE", data},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CODLO_ANT", "01001"}},
               {}, {{"VADEM", valor}});
    }
    // A line of the court journal of entry `seq` of the city hall (entry kind 0) on account `balco`, of
    // detail kind `evtce`, with its debit and credit; `extra` adds or overrides columns.
    void LinhaDiario(int pk, int seq, const QDate &data, const QString &balco, const QVariant &evtce,
                     const char *debito, const char *credito, const QVariantMap &extra = {}) {
        Insere(QStringLiteral("CONDIA_TCE"),
               {{"DB", 1},
                {"PK_CONDIA_TCE", pk},
                {"UG", 1},
                {"SEQ_SAGRES", seq},
                {"IE", 0},
                {"DATAE", data},
                {"BALCO", balco},
                {"EVTCE", evtce},
                {"DISCRI", QStringLiteral("LANCAMENTO %1").arg(seq)}},
               extra, {{"DEBIT", QLatin1String(debito)}, {"CREDI", QLatin1String(credito)}});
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

// The AOC records of one budget line that one alteration of 50.00 raises from zero, without their line
// numbers: its "10" (action `acao`), the new source ("16") where told, then its "11" and "12" of type
// `tipo`; `inicio` holds fields 2 to 10 of the alteration (action, element, date and number), source 100.
inline QStringList RegistrosAocDeUmaLinha(const QString &acao, const QString &inicio, bool novaFonte,
                                          const QString &tipo) {
    const QString zeros = QStringLiteral("0000000000,00"), valor = QStringLiteral("0000000050,00");
    QStringList r{Reg({"10", acao, zeros, valor, Brancos(35)})};
    if (novaFonte)
        r << Reg({"11", inicio, "16", zeros, zeros, zeros, Brancos(3)})
          << Reg({"12", inicio, "16", "100", zeros, zeros, zeros});
    r << Reg({"11", inicio, tipo, valor, zeros, valor, Brancos(3)})
      << Reg({"12", inicio, tipo, "100", valor, zeros, valor});
    return r;
}
