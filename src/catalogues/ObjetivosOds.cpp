// The sustainable-development goals and their targets (data/ods.txt). The goals are written first;
// each target gets the key the database holds for its goal, read back inside the same transaction.
#include "catalogues/GravadoresCatalogo.h"
#include "catalogues/RoteiroCatalogo.h"
#include "catalogues/SemeaduraCatalogos.h"
#include "foundation/db/FDConnection.h"
#include "foundation/db/TransacaoEscopo.h"

#include <QHash>

int TSemeaduraCatalogos::AtualizaObjetivoMetaOds() {
    return Executar(kPrefixoOds, [this] {
        TFDConnection &c = *m_ctx.Conexao;
        TGravadoresCatalogo g(
            c, m_ctx.FDB, EntidadeNova(),
            [this](const QString &t, const QString &k, const QString &m) { RegistrarFalha(t, k, m); });
        const TRoteiroCatalogo lista = TRoteiroCatalogo::Carregar(QStringLiteral("ods.txt"));
        TTransacaoEscopo tx(c);
        TComandosPreparados comandos(&c);
        // each table is read before its rows, so that one the run cannot read ends it as a whole
        g.Abrir(QStringLiteral("OBJETIVO_ODS"));
        QList<int> objetivos;
        lista.ParaCadaLinha(0, [&](const QString &tabela, const TInstrucaoRoteiro &i) {
            if (tabela != QLatin1String("OBJETIVO_ODS"))
                return;
            const QString numero = i.Campos.value(0).Texto;
            g.Linha(tabela, numero, [&] {
                g.Gravar(tabela, {{QStringLiteral("OBJETIVOODS"), numero.toInt()}},
                         {{QStringLiteral("OBJETIVOODSNOME"),
                           i.Campos.value(1).Opcional().has_value()
                               ? std::optional<QVariant>(i.Campos.value(1).Texto)
                               : std::nullopt}});
            });
            objetivos << numero.toInt();
        });
        QHash<int, QVariant> chaves;
        for (int n : objetivos) {
            QVariantMap p = g.ParamsDB();
            p.insert(QStringLiteral("N"), n);
            // null when the goal's row could not be written: its targets then carry no goal key
            chaves.insert(n,
                          c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 PK_OBJETIVO_ODS FROM OBJETIVO_ODS "
                                                         "WHERE OBJETIVOODS = :N") +
                                              g.Filtro("AND") + QStringLiteral(" ORDER BY PK_OBJETIVO_ODS"),
                                          p));
        }
        g.Abrir(QStringLiteral("META_ODS"));
        lista.ParaCadaLinha(0, [&](const QString &tabela, const TInstrucaoRoteiro &i) {
            if (tabela != QLatin1String("META_ODS"))
                return;
            const QString codigo = i.Campos.value(0).Texto;
            const QVariant chave = chaves.value(i.Campos.value(1).Texto.toInt());
            const TCampoRoteiro nome = i.Campos.value(2);
            g.Linha(tabela, codigo, [&] {
                g.Gravar(tabela, {{QStringLiteral("METAODS"), codigo}},
                         {{QStringLiteral("FK_OBJETIVO_ODS"), std::optional<QVariant>(chave)},
                          {QStringLiteral("METAODSNOME"),
                           nome.Ausente ? std::nullopt : std::optional<QVariant>(nome.Texto)}});
            });
        });
        tx.Commit();
    });
}
