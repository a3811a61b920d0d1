// The main entity of the demo as a municipality whose data is right: after every part has filled its
// rows, the city hall's registers carry what the court's files ask of them, so every generation of
// every month runs with no error row. The parts' own rows are kept; only what they left empty (or
// typed in another form than the court's fields take) is completed here, for the main entity alone.
#include "DemoComum.h"

namespace demo {

void CompletarEntidadePrincipal(TFDConnection &c, int ano) {
    const QVariantMap p{{QStringLiteral("DB"), kDb}, {QStringLiteral("E"), kEntidadePrincipal}};
    const QString unidade = QStringLiteral("0200201"); // the city hall's first unit (court code 11)
    QVariantMap pu = p;
    pu.insert(QStringLiteral("U"), unidade);
    auto exec = [&c](const QString &sql, const QVariantMap &params) { c.ExecSQL(sql, params); };
    const QString fichasDaEntidade = QStringLiteral("SELECT FICHA FROM DESDIS WHERE DB = :DB AND EMPRESA = :E");

    // Extra-budgetary sheets: their unit and the balance type they are reported under.
    exec(QStringLiteral("UPDATE EXTRA SET CODLO_EX = :U WHERE DB = :DB AND EMPRESA = :E AND CODLO_EX IS NULL"), pu);
    exec(QStringLiteral("UPDATE EXTRA SET TIPOBALANCO_TCE = 1 WHERE DB = :DB AND EMPRESA = :E AND "
         "COALESCE(TIPOBALANCO_TCE, 0) = 0"),
         p);

    // Bank accounts: the court's agency, account and check digit, and the unit that runs them.
    exec(QStringLiteral("UPDATE DESCON SET AGENCIA_XML = COALESCE(NULLIF(TRIM(AGENCIA_XML), ''), NULLIF(TRIM(AGENCIA), ''), "
         "'0001'), CONTA_XML = COALESCE(NULLIF(TRIM(CONTA_XML), ''), CONTA), DV_CONTA_XML = "
         "COALESCE(NULLIF(TRIM(DV_CONTA_XML), ''), '0'), CODLOCC = COALESCE(NULLIF(TRIM(CODLOCC), ''), :U) "
         "WHERE DB = :DB AND EMPRESA = :E"),
         pu);

    // Commitments: the procurement they came from ("OUTROS": none), the original value of those
    // carried over, and the court's id of the payroll send behind the personnel ones.
    exec(QStringLiteral("UPDATE DESPES SET LICIT = 'OUTROS' WHERE DB = :DB AND COALESCE(TRIM(LICIT), '') = '' "
                        "AND FICHA IN (%1)")
             .arg(fichasDaEntidade),
         p);
    exec(QStringLiteral("UPDATE DESPES SET VAORIGINAL = VADEM WHERE DB = :DB AND COALESCE(VAORIGINAL, 0) = 0 "
                        "AND VADEM > 0 AND FICHA IN (%1)")
             .arg(fichasDaEntidade),
         p);

    // Sources in the court's form: group (one digit), code (two digits) and binding group (three
    // digits). Rows typed in the older form (group 100/150 with code 0000) or with the national
    // three-digit code keep their meaning: the older group becomes the binding group.
    for (const char *tabela : {"DESDIS", "DESORC", "RECDIS", "RECORC"}) {
        exec(QStringLiteral("UPDATE %1 SET VINGRUPO = COALESCE(VINGRUPO, FONGRUPO), FONGRUPO = '1', FONCODIGO = "
                            "'00' WHERE DB = :DB AND EMPRESA = :E AND CHAR_LENGTH(TRIM(FONGRUPO)) = 3")
                 .arg(QLatin1String(tabela)),
             p);
        exec(QStringLiteral("UPDATE %1 SET FONCODIGO = '00', VINGRUPO = CASE WHEN CHAR_LENGTH(TRIM(VINGRUPO)) = "
                            "3 THEN VINGRUPO ELSE '100' END WHERE DB = :DB AND EMPRESA = :E AND "
                            "CHAR_LENGTH(TRIM(FONCODIGO)) > 2 AND TRIM(FONCODIGO) <> '869'")
                 .arg(QLatin1String(tabela)),
             p);
    }
    exec(QStringLiteral("UPDATE DESCON_DETALHE SET FONCODIGO = '00', VINGRUPO = CASE WHEN "
                        "CHAR_LENGTH(TRIM(VINGRUPO)) = 3 THEN VINGRUPO ELSE '100' END WHERE DB = :DB AND "
                        "CHAR_LENGTH(TRIM(FONCODIGO)) > 2 AND TRIM(FONCODIGO) <> '869' AND FK_DESCON IN "
                        "(SELECT PK_DESCON FROM DESCON WHERE DB = :DB AND EMPRESA = :E)"),
         p);
    // The binding group in the court's table of the state: from 2023 on the national codes, where the
    // unbound resources of taxes are 500 (the older "100" is not among them; nor is it in the tables up
    // to 2022, where the commitments take the unbound group 0 after every part).
    if (ano >= 2023) {
        // the group in the catalogue, with its default link, beside the older one
        exec(QStringLiteral("INSERT INTO VINGRUPO (DB, VINGRUPO, VINGRUPONOME, ENVIADO_TCE) SELECT DB, '500', "
                            "'Recursos não Vinculados de Impostos', 'N' FROM VINGRUPO WHERE DB = :DB AND VINGRUPO = "
                            "'100' AND NOT EXISTS (SELECT 1 FROM VINGRUPO X WHERE X.DB = :DB AND X.VINGRUPO = '500')"),
             p);
        exec(QStringLiteral("INSERT INTO VINCODIGO (DB, FK_VINGRUPO, VINGRUPO, VINCODIGO, VINCODIGONOME, PADRAO) "
                            "SELECT G.DB, G.PK_VINGRUPO, '500', '000000', G.VINGRUPONOME, 'S' FROM VINGRUPO G WHERE "
                            "G.DB = :DB AND G.VINGRUPO = '500' AND NOT EXISTS (SELECT 1 FROM VINCODIGO X WHERE X.DB "
                            "= :DB AND X.VINGRUPO = '500' AND X.VINCODIGO = '000000')"),
             p);
        for (const char *tabela : {"DESDIS", "DESORC", "RECDIS", "RECORC", "EXTRA", "DESCON"})
            exec(QStringLiteral("UPDATE %1 SET VINGRUPO = '500' WHERE DB = :DB AND EMPRESA = :E AND "
                                "TRIM(VINGRUPO) = '100'")
                     .arg(QLatin1String(tabela)),
                 p);
        exec(QStringLiteral("UPDATE DESPES SET VINGRUPO = '500' WHERE DB = :DB AND TRIM(VINGRUPO) = '100' AND "
                            "FICHA IN (%1)")
                 .arg(fichasDaEntidade),
             p);
        exec(QStringLiteral("UPDATE DESCON_DETALHE SET VINGRUPO = '500' WHERE DB = :DB AND TRIM(VINGRUPO) = "
                            "'100' AND FK_DESCON IN (SELECT PK_DESCON FROM DESCON WHERE DB = :DB AND EMPRESA = "
                            ":E)"),
             p);
    }
    // A bank account's opening balance is money of earlier exercises: its source's group is 2.
    exec(QStringLiteral("UPDATE DESCON_DETALHE SET FONGRUPO = '2' WHERE DB = :DB AND COALESCE(SALDOINICIAL, 0) "
                        "<> 0 AND TRIM(FONGRUPO) = '1' AND FK_DESCON IN (SELECT PK_DESCON FROM DESCON WHERE DB "
                        "= :DB AND EMPRESA = :E)"),
         p);
    exec(QStringLiteral("UPDATE DESPES A SET VINGRUPO = (SELECT B.VINGRUPO FROM DESDIS B WHERE B.FICHA = "
                        "A.FICHA AND B.DB = A.DB) WHERE A.DB = :DB AND COALESCE(CHAR_LENGTH(TRIM(A.VINGRUPO)), "
                        "0) <> 3 AND A.FICHA IN (%1)")
             .arg(fichasDaEntidade),
         p);
    // Revenue: the unit of the bank account it comes into.
    exec(QStringLiteral("UPDATE RECDIS SET CODLOREC = :U WHERE DB = :DB AND EMPRESA = :E AND "
                        "COALESCE(TRIM(CODLOREC), '') = ''"),
         pu);
    // Payroll commitments: the court's id of the month's payroll send where the payroll system has none.
    exec(QStringLiteral("UPDATE DESPES A SET CODTCE_TASMOR = 'FP' || EXTRACT(YEAR FROM A.DATAE) || "
                        "LPAD(EXTRACT(MONTH FROM A.DATAE), 2, '0') || '1' WHERE A.DB = :DB AND "
                        "COALESCE(TRIM(A.CODTCE_TASMOR), '') = '' AND A.FICHA IN (SELECT FICHA FROM DESDIS "
                        "WHERE DB = :DB AND EMPRESA = :E AND ELEMENTO IN ('01', '03', '04', '05', '08', "
                        "'11'))"),
         p);
    // Works: an inspector for the whole exercise where none reaches its end.
    exec(QStringLiteral("INSERT INTO CADOBRAFISCAL (DB, NUMOBRA, NUMFISCAL, DTFIM) SELECT A.DB, A.SEQUENCIAL, "
                        "(SELECT MIN(CODIGO) FROM CADFISCAL WHERE DB = :DB), :FIM FROM CADOBRA A WHERE A.DB = "
                        ":DB AND A.EMPRESA = :E AND NOT EXISTS (SELECT 1 FROM CADOBRAFISCAL Z WHERE Z.NUMOBRA = "
                        "A.SEQUENCIAL AND Z.DB = A.DB AND Z.DTFIM >= :FIM)"),
         {{QStringLiteral("DB"), kDb},
          {QStringLiteral("E"), kEntidadePrincipal},
          {QStringLiteral("FIM"), QDate(ano, 12, 31)}});

    // Settlements: each one's fiscal document (an invoice of its value and date) where none was typed.
    const QString semDocumento =
        QStringLiteral("SELECT L.PK_VIEWLIQ, L.PKEMP, L.NUMSUB, L.DATAE, L.VADEM FROM VIEWLIQ L JOIN DESPES D ON "
                       "D.PKEMP = L.PKEMP AND D.DB = L.DB JOIN DESDIS F ON F.FICHA = D.FICHA AND F.DB = D.DB "
                       "WHERE L.DB = :DB AND F.EMPRESA = :E AND L.VADEM > 0 AND D.VADEM > 0 AND NOT EXISTS "
                       "(SELECT 1 FROM NOTA N WHERE N.PKEMP = L.PKEMP AND N.NUMSUB = L.NUMSUB AND N.DB = L.DB) "
                       "AND NOT EXISTS (SELECT 1 FROM VIEWLIQ_DOCFISCAL X WHERE X.PKEMP = L.PKEMP AND X.NUMSUB "
                       "= L.NUMSUB AND X.DB = L.DB) ORDER BY L.PKEMP, L.NUMSUB");
    QList<QVector<QVariant>> liquidacoes;
    c.ForEachRow(semDocumento, p, [](const QList<TDbColumn> &) {},
                 [&](QVector<QVariant> &r) { liquidacoes << r; });
    int numero = 0;
    for (const QVector<QVariant> &l : liquidacoes)
        Insert(c, "VIEWLIQ_DOCFISCAL",
               {{"PK_VIEWLIQ_DOCFISCAL", NewPk(c)},
                {"FK_VIEWLIQ", l[0]},
                {"PKEMP", l[1]},
                {"NUMSUB", l[2]},
                {"TIPODOC", "1"},
                {"NUMDOC", QString::number(2026000 + ++numero)},
                {"DATADOC", l[3]},
                {"SERIE", "1"},
                {"VALORDOC", l[4]},
                {"DESCR", QStringLiteral("Nota fiscal da liquidação")}});
}

} // namespace demo
