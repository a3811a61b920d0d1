// Monthly files RSP (commitments carried from earlier exercises: balance, payments and cancellations of
// the month) and CON (contracts, trailer only in this exercise).
#include "generation/writers/MensalComum.h"

#include "foundation/core/DM.h"
#include "foundation/utils/Rotinas.h"

namespace {

// Initial allocation code of a carried-over commitment (alias `despesa`) with the court code of the
// unit (alias `unidade`, 0 when missing): program, unit, function, sub-function, project or activity and
// the nature's category, group, modality, element and sub-element. `ultimosDigitos`: a unit code of
// more than two digits gives its last two (else its first two); `soCatecAnt`: the nature from CATEC_ANT
// alone (else CATEC_ANT2 first).
QString SqlDotacaoOrigem(const QString &despesa, const QString &unidade, bool ultimosDigitos, bool soCatecAnt) {
    const QString cf = despesa + QStringLiteral(".CFPRO_ANT");
    const QString nat = soCatecAnt ? despesa + QStringLiteral(".CATEC_ANT")
                                   : QStringLiteral("COALESCE(%1.CATEC_ANT2, %1.CATEC_ANT)").arg(despesa);
    auto sub = [](const QString &t, int de, int n) {
        return QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(t).arg(de).arg(n);
    };
    return QStringList{sub(cf, 8, 4),
                       (ultimosDigitos ? QStringLiteral("RIGHT('00' || COALESCE(%1.CODAUDESP, 0), 2)")
                                       : QStringLiteral("LPAD(COALESCE(%1.CODAUDESP, 0), 2, '0')"))
                           .arg(unidade),
                       sub(cf, 1, 2),
                       sub(cf, 4, 3),
                       sub(cf, 13, 4),
                       sub(nat, 1, 1),
                       sub(nat, 3, 1),
                       sub(nat, 5, 2),
                       sub(nat, 8, 2),
                       sub(nat, 11, 2)}
        .join(QStringLiteral(" || "));
}

} // namespace

void GeraMensalRSP(TDmArqsBase &g, const QString &mes) {
    GeraMensalRSP(g, mes, TOpcoesRSP{});
}

void GeraMensalRSP(TDmArqsBase &g, const QString &mes, const TOpcoesRSP &opcoes) {
    const QString nome = NomeArquivoMensal(g, QStringLiteral("RSP"), mes);
    ExecutaEscritor(g, nome, [&] {
        g.AbreArquivo(nome);
        QVariantMap p;
        const QString ents = ParametrosMensal(g, mes, p);
        // One row per carried-over commitment: the balance summed over its rows, the initial value of
        // any of its rows that has one, and the month's payments of commitments with the same number,
        // date and allocation in a body of the same court code.
        const QString restos =
            QStringLiteral("SELECT C.CODAUDESP AS CODORGAO, ") +
            SqlDotacaoOrigem("A", "U", opcoes.UnidadePelosUltimosDigitos, opcoes.NaturezaSoCatecAnt) +
            QStringLiteral(
                " AS DOTORIGP2002, A.NEMPG AS NROEMPENHO, A.DATAE AS DTEMPENHO, F.NOME AS NOMECREDOR, "
                "B.EMPRESA, A.CODIF, A.CODLO_ANT, A.CFPRO_ANT, A.CATEC_ANT, A.VADEM, A.DB, A.PKEMPR, "
                "A.VAORIGINAL "
                "FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB "
                "JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
                "LEFT JOIN TABUNIDADE U ON U.CODLO = A.CODLO_ANT "
                "JOIN DESFOR F ON F.CODIF = A.CODIF "
                "WHERE B.EMPRESA IN (%1) AND B.BALCO LIKE '3211%' AND CAST(A.VADEM AS NUMERIC(14, 2)) > 0")
                .arg(ents);
        const QString pagos =
            QStringLiteral("SELECT PC.CODAUDESP AS CODORGAO, ") +
            SqlDotacaoOrigem("PA", "PU", opcoes.UnidadePelosUltimosDigitos, opcoes.NaturezaSoCatecAnt) +
            QStringLiteral(" AS DOTORIGP2002, PA.NEMPG, PA.DATAE, PA.PKEMPR, R.VALOR "
                           "FROM RATEIO_PAGAMENTO R JOIN DESPES PA ON PA.PKEMP = R.PKEMP AND PA.DB = R.DB "
                           "JOIN DESDIS PB ON PB.FICHA = PA.FICHA AND PB.DB = PA.DB "
                           "JOIN TABEMPRESA PC ON PC.EMPRESA = PB.EMPRESA "
                           "%2 JOIN TABUNIDADE PU ON PU.CODLO = PA.CODLO_ANT "
                           "WHERE PB.EMPRESA IN (%1) AND EXTRACT(MONTH FROM R.DTLAN) = :MES")
                .arg(ents, opcoes.PagosSoComUnidadeAnterior ? QString() : QStringLiteral("LEFT"));
        // the initial value, and what else makes one record: the sum of its rows' own, or that of a row
        // of the same commitment that has one
        const QString original =
            opcoes.OriginalSomado ? QStringLiteral("SUM(COALESCE(R.VAORIGINAL, 0))")
            : opcoes.AgrupaPelaOrigem
                ? QStringLiteral("COALESCE((SELECT FIRST 1 Z.VAORIGINAL FROM DESPES Z WHERE Z.PKEMPR = R.PKEMPR "
                                 "AND Z.DB = R.DB AND Z.VAORIGINAL <> 0), %1 0)")
                      .arg(opcoes.OriginalSoDaOrigem ? QString()
                                                     : QStringLiteral("MAX(NULLIF(R.VAORIGINAL, 0)),"))
            : opcoes.PelaChaveAnterior
                ? QStringLiteral(
                      "COALESCE((SELECT FIRST 1 Z.VAORIGINAL FROM DESPES Z WHERE Z.PKEMPR = R.PKEMPR AND Z.DB = "
                      "R.DB AND Z.VAORIGINAL <> 0), (SELECT FIRST 1 Z.VAORIGINAL FROM DESPES Z JOIN DESDIS ZB "
                      "ON ZB.FICHA = Z.FICHA AND ZB.DB = Z.DB WHERE Z.NEMPG = R.NROEMPENHO AND ZB.EMPRESA = "
                      "R.EMPRESA AND Z.VAORIGINAL <> 0), 0)")
                : QStringLiteral(
                      "COALESCE((SELECT FIRST 1 Z.VAORIGINAL FROM DESPES Z JOIN DESDIS ZB ON ZB.FICHA = "
                      "Z.FICHA AND ZB.DB = Z.DB WHERE Z.NEMPG = R.NROEMPENHO AND Z.CODIF = R.CODIF AND "
                      "Z.CODLO_ANT IS NOT DISTINCT FROM R.CODLO_ANT AND Z.CFPRO_ANT IS NOT DISTINCT FROM "
                      "R.CFPRO_ANT AND Z.CATEC_ANT IS NOT DISTINCT FROM R.CATEC_ANT AND ZB.EMPRESA = R.EMPRESA "
                      "AND Z.VAORIGINAL <> 0), 0)");
        // grouped, and in the order of the grouping, written out
        const auto ordenado = [](const QString &colunas) { return colunas + QStringLiteral(" ORDER BY ") + colunas; };
        const QString grupo =
            opcoes.OriginalSomado
                ? QStringLiteral("R.CODORGAO, R.DOTORIGP2002, R.NROEMPENHO, R.DTEMPENHO, R.NOMECREDOR ORDER BY "
                                 "R.CODORGAO, R.DOTORIGP2002, R.NROEMPENHO, R.DTEMPENHO")
            : opcoes.AgrupaPelaOrigem
                ? ordenado(QStringLiteral("R.CODORGAO, R.DOTORIGP2002, R.PKEMPR, R.NROEMPENHO, R.DTEMPENHO, R.NOMECREDOR, "
                                 "R.DB"))
            : opcoes.PelaChaveAnterior
                ? ordenado(QStringLiteral("R.CODORGAO, R.DOTORIGP2002, R.PKEMPR, R.NROEMPENHO, R.DTEMPENHO, R.NOMECREDOR, "
                                 "R.EMPRESA, R.DB"))
                : ordenado(QStringLiteral("R.CODORGAO, R.DOTORIGP2002, R.NROEMPENHO, R.DTEMPENHO, R.NOMECREDOR, R.EMPRESA, "
                                 "R.CODIF, R.CODLO_ANT, R.CFPRO_ANT, R.CATEC_ANT"));
        // (told apart by the previous-year key) each record takes the payments and the cancellations of
        // its own key alone: a payment of one key is not the other's, nor counted twice
        const bool porChave = opcoes.PelaChaveAnterior && !opcoes.OriginalSomado && !opcoes.AgrupaPelaOrigem;
        AbreConsultaParams(
            g,
            QStringLiteral(
                "SELECT R.CODORGAO, CAST(NULL AS VARCHAR(21)) AS DOTORIGP2001, R.DOTORIGP2002, %5R.NROEMPENHO, "
                "R.DTEMPENHO, R.NOMECREDOR, %3 AS VLRORIGINAL, SUM(R.VADEM) AS SLDANTERIOR, "
                "COALESCE((SELECT SUM(P.VALOR) FROM (%1) P WHERE P.CODORGAO = R.CODORGAO AND P.NEMPG = "
                "R.NROEMPENHO AND P.DATAE = R.DTEMPENHO AND P.DOTORIGP2002 = R.DOTORIGP2002%6), 0) AS VLRPAGO "
                "FROM (%2) R GROUP BY %4")
                .arg(pagos, restos, original, grupo, porChave ? QStringLiteral("R.PKEMPR, ") : QString(),
                     porChave ? QStringLiteral(" AND P.PKEMPR IS NOT DISTINCT FROM R.PKEMPR") : QString()),
            p);
        // The month's cancellations: negative rows naming the commitment they cancel (G).
        TFDQuery *cancel = g.CdsSql2;
        const TLimpaFiltro l2(cancel);
        AbreDetalhe(
            cancel,
            QStringLiteral("SELECT C.CODAUDESP AS CODORGAO, CAST(NULL AS VARCHAR(21)) AS DOTORIGP2001, ") +
                SqlDotacaoOrigem("G", "U", opcoes.UnidadePelosUltimosDigitos, opcoes.NaturezaSoCatecAnt) +
                QStringLiteral(
                    " AS DOTORIGP2002, G.NEMPG AS NROEMPENHO, G.DATAE AS DTEMPENHO, F.NOME AS NOMECREDOR, "
                    "A.PKEMP AS NRCANCEL, A.DATAE AS DTCANCEL, SUM(A.VADEM) * -1 AS VLRCANCEL%2 "
                    "FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA AND B.DB = A.DB "
                    "JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
                    "JOIN DESPES G ON G.PKEMP = A.PKEMPA AND G.DB = A.DB "
                    "LEFT JOIN TABUNIDADE U ON U.CODLO = A.CODLO_ANT "
                    "JOIN DESFOR F ON F.CODIF = A.CODIF "
                    "WHERE B.EMPRESA IN (%1) AND B.BALCO LIKE '3211%' AND A.VADEM < 0 AND "
                    "EXTRACT(MONTH FROM A.DATAE) = :MES AND EXTRACT(YEAR FROM A.DATAE) = :ANO "
                    "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8%3 ORDER BY 8, 7")
                    .arg(ents, porChave ? QStringLiteral(", G.PKEMPR") : QString(),
                         porChave ? QStringLiteral(", 10") : QString()),
            p);

        auto inicio = [&](const char *tipo, TClientDataSet *d) {
            return Junta({g.FormataCampo("N", QLatin1String(tipo), 2),
                          g.FormataCampo("N", Campo(d, "CODORGAO"), 2, "CodOrgao"),
                          g.FormataCampo("N", Campo(d, "DOTORIGP2001"), 21, "DotOrigP2001"),
                          g.FormataCampo("N", Campo(d, "DOTORIGP2002"), 23, "DotOrigP2002"),
                          g.FormataCampo("N", Campo(d, "NROEMPENHO"), 6, "NroEmpenho"),
                          g.FormataCampo("DSBARRA", Campo(d, "DTEMPENHO"), 8, "DtEmpenho"),
                          g.FormataCampo("S", Campo(d, "NOMECREDOR"), 50)});
        };
        // the cancellation number and the date it counts, kept across commitments when the year says so
        int numero = 0;
        QString ultimaData;
        TFDQuery *q = g.CdsSql;
        for (q->First(); !q->Eof(); q->Next()) {
            if (q->FieldByName("VLRORIGINAL").AsCurrency() == Currency())
                g.GravaLog(
                    QStringLiteral("M.RSP.0001"), QStringLiteral("Campo \"Valor Original\" Inválido"),
                    QStringLiteral("E"), g.Arq,
                    QStringLiteral("Valor Original do Empenho de Resto ") + Campo(q, "NROEMPENHO") +
                        QStringLiteral(" de ") + Campo(q, "DTEMPENHO") + QStringLiteral(" não informado"),
                    QStringLiteral("Entre no Módulo Gerador > Botão Configurações > Aba Restos à Pagar "
                                   "e informe"),
                    g.Seq);
            TRegistroFixo(g)
                .Anexa(inicio("10", q))
                .Anexa("V", Campo(q, "VLRORIGINAL"), 13, "VlrOriginal")
                .Anexa("V", Campo(q, "SLDANTERIOR"), 13, "SldAnterior")
                .Anexa("V", Campo(q, "VLRPAGO"), 13, "vlrPago")
                .Anexa(CampoSequencia(g))
                .Grava();
            // numbered within the date of the cancellation
            FiltraDetalhe(cancel, q,
                          porChave ? QStringList{"CODORGAO", "DOTORIGP2002", "NROEMPENHO", "DTEMPENHO", "PKEMPR"}
                                   : QStringList{"CODORGAO", "DOTORIGP2002", "NROEMPENHO", "DTEMPENHO"});
            if (!opcoes.NumeracaoContinua) {
                numero = 0;
                ultimaData.clear();
            }
            for (; !cancel->Eof(); cancel->Next()) {
                const QString data = Campo(cancel, "DTCANCEL");
                numero = data == ultimaData ? numero + 1 : 1;
                ultimaData = data;
                TRegistroFixo(g)
                    .Anexa(inicio("11", cancel))
                    .Anexa("DSBARRA", data, 8, "DtCancel")
                    .Anexa("N", QString::number(numero), 3, "nrCancel")
                    .Anexa("V", Campo(cancel, "VLRCANCEL"), 13, "VlrCancel")
                    .Anexa("S", QString(), 15)
                    .Anexa(CampoSequencia(g))
                    .Grava();
            }
        }
        g.FechaArquivo(149);
    });
}

void GeraMensalCON(TDmArqsBase &g, const QString &mes) {
    GeraMensalSoTrailer(g, QStringLiteral("CON"), mes, 931);
}
