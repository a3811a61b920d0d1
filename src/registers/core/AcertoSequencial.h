#pragma once
// Renumbering of the court journal's control sequence (CONDIA_TCE.SEQ_SAGRES) of one entity and one
// month: every journal entry (rows sharing entity, entry number, date, event and key) gets the next
// number after the entity's last number before the month. The monthly files refuse a month with
// unnumbered rows.
#include "foundation/db/FDConnection.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

struct TPedidoAcerto {
    QString Mes; // "01".."12"; empty: none chosen
    QString Ug;  // entity number; empty: none chosen
    QString
        UltimoSequencial; // the number typed by the user as the last one before the month; empty: computed
    bool Otimizado = true;
    QString TextoEntidade; // what the entity and month choices show, for the audit row
    QString TextoMes;
    QString Usuario; // the connected user's name
};

enum class TResultadoAcerto {
    Recusado,       // a missing choice, a journal lock or numbers held by other months: nothing done
    Concluido,      // numbered and committed
    SemLancamentos, // no journal entry of a valid entity type in the month
    Falhou,         // an error: everything rolled back
};

// One journal entry of the month as the grouping query lists it.
struct TLancamentoDiario {
    QVariant Ug, Ie, DataE, Evento, Chave;
};

class TAcertoSequencial {
public:
    using TExisteMovimento = std::function<bool(const QString &mes, const QString &ug)>;
    using TProgresso = std::function<void(int posicao, int total)>;

    // `existeMovimento`: whether the entity has any accounting movement in the month (the
    // chart-of-accounts rules); `nomePrograma`: the suite's accounting program named in the warning.
    TAcertoSequencial(TFDConnection &conexao, TExisteMovimento existeMovimento, QString nomePrograma);

    TResultadoAcerto Executar(const TPedidoAcerto &pedido, const TProgresso &progresso = {});

    // Pending row changes applied to the database at a time by the optimised method.
    static constexpr int TamanhoLote = 5000;

    // The texts the run shows and writes.
    static QString MensagemSucesso();
    static QString MensagemTravado(const QDate &travaDiario);
    QString MensagemTipoInvalido() const;
    static QString MensagemSemLancamentos();
    // The refusal when numbers `primeiro` to `ultimo` are held by entries of `meses` ("07 - JULHO").
    static QString MensagemNumerosEmUso(int primeiro, int ultimo, const QStringList &meses);
    // The refusal when the month's numbers `primeiro` to `ultimo` go past the largest the journal keeps.
    static QString MensagemAlemDoMaior(qint64 primeiro, qint64 ultimo);
    static QString NomeMes(int mes);
    static QString TextoAuditoria(const TPedidoAcerto &pedido, const QString &codMin, const QString &codMax);

private:
    bool Validar(const TPedidoAcerto &p);
    int Base(const TPedidoAcerto &p);
    QVector<TLancamentoDiario> Lancamentos(const TPedidoAcerto &p);
    void GravarAuditoria(const TPedidoAcerto &p);
    void NumerarOtimizado(const TPedidoAcerto &p, const QVector<TLancamentoDiario> &lancamentos, int base,
                          const TProgresso &progresso);
    void NumerarPorComando(const TPedidoAcerto &p, const QVector<TLancamentoDiario> &lancamentos, int base,
                           const TProgresso &progresso);
    void ConferirNumeracao(const TPedidoAcerto &p);
    // The other months of the entity holding a number from `primeiro` to `ultimo`, as "07 - JULHO".
    QStringList MesesComNumeros(const TPedidoAcerto &p, int primeiro, int ultimo);
    void Contexto(bool liberar);
    QVariantMap Filtro(const TPedidoAcerto &p) const;

    TFDConnection &m_c;
    TExisteMovimento m_existeMovimento;
    QString m_nomePrograma;
    int m_db = -1;
};
