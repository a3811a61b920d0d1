#pragma once
// Seeding of the reference catalogues of an accounting database: the sources-of-funds catalogues
// the state's court publishes for the exercise, the national-treasury source codes and the
// sustainable-development goals and targets.
//
// The code lists are data (src/catalogues/data, compiled in as resources under :/catalogues/data):
// one file per state and branch, one per treasury edition and one of the goals. Every operation runs
// in scoped transactions on the caller's connection, with the session's audit log switched on, and
// returns the number of failures; each failure (table, code, message) is kept for the caller.
#include <QList>
#include <QString>
#include <functional>

class TFDConnection;
class TGravadoresCatalogo;
class TRoteiroCatalogo;

struct TContextoCatalogos {
    TFDConnection *Conexao = nullptr;
    QString UF;    // the client's state, upper case
    QString Mexer; // the exercise, as text
    int FDB = -1;  // the entity; negative: the database holds one entity and no filter applies
    // Closes the caller's connections at the end of every operation (also after a failure).
    std::function<void()> FechaConexoes;
};

struct TFalhaCatalogo {
    QString Tabela;
    QString Codigo;
    QString Mensagem;
};

class TSemeaduraCatalogos {
public:
    explicit TSemeaduraCatalogos(TContextoCatalogos contexto);

    // The treasury codes first, then the state's block for the exercise.
    int AtualizaFontes();
    int AtualizaFonteStn();
    int AtualizaObjetivoMetaOds();

    const QList<TFalhaCatalogo> &Falhas() const { return m_falhas; }
    // The failures as text, one line each (empty when the last operation had none).
    QString Erros() const { return m_erros; }

    // The messages shown when a step fails outside the row writers.
    static inline const QString kPrefixoFontes = QStringLiteral("Atualizando Fontes \rErro: ");
    static inline const QString kPrefixoOds = QStringLiteral("Atualizando Objetivos e Metas ODS \rErro: ");

private:
    // Opens the connection with the session's log on, runs fn, closes the connections whatever
    // happened; a failure that leaves fn is reported with `prefixo` and shown.
    int Executar(const QString &prefixo, const std::function<void()> &fn);
    void Reiniciar();
    void RegistrarFalha(const QString &tabela, const QString &codigo, const QString &mensagem);
    // A failure outside the row writers: noted and shown in an error box.
    void FalhaDeBloco(const QString &texto);
    void Anotar(const TFalhaCatalogo &falha, const QString &linha);
    // seguirSeRecusada: an edition the database refuses is undone and reported, and the caller goes on
    // (else the refusal leaves as an exception).
    void AtualizaFonteStnSemFechar(bool seguirSeRecusada = false);
    void GravarEdicaoStn(const TRoteiroCatalogo &edicao, int exercicio, TGravadoresCatalogo &g);
    void ExecutarEstado(int exercicio);
    // The entity new rows belong to.
    int EntidadeNova();

    TContextoCatalogos m_ctx;
    QList<TFalhaCatalogo> m_falhas;
    QString m_erros;
};
