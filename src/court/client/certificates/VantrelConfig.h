#pragma once
// The suite's PDF signing utility: one signing job as JSON, encoded with the key shared with the
// utility and handed to it on its standard input (never on the command line, which other users can
// read); the utility is run only from its configured path and only when its SHA-256 matches the
// configured value; its output is read while it runs and it is stopped after the time limit.
#include <QString>
#include <nlohmann/json.hpp>

struct TAssinadorConfig {
    QString Caminho; // the utility's executable
    QString Sha256;  // hex, case ignored
    int TempoLimiteSeg = 120;
    QString Chave; // the key of the job encoding, shared with the utility
    // While the utility runs, this file names its process group, so that a later start ends a
    // utility left behind by a program that was killed (EncerrarDeixado); empty: none kept.
    QString ArquivoProcesso = {};
    // The utility's working files and the diagnostic copy of a job; empty: "cache" in the program's
    // own folder.
    QString PastaTemporaria = {};
};

class TVantrelConfigSingleton {
public:
    static TVantrelConfigSingleton &GetInstance();
    TVantrelConfigSingleton(const TVantrelConfigSingleton &) = delete;
    TVantrelConfigSingleton &operator=(const TVantrelConfigSingleton &) = delete;

    const QString Sistema = QStringLiteral("QUVA8");
    const bool Requerido = true;
    const QString Instalador = QStringLiteral("QUVA Auxiliares BPL/DLL (bpl.exe)");

    void Configurar(TAssinadorConfig config) { m_config = std::move(config); }
    const TAssinadorConfig &Config() const { return m_config; }
    // The folder of the configured utility, ending with a path delimiter.
    QString PastaInstalacao() const;
    // The temporary folder, without a trailing delimiter.
    QString PastaTemporaria() const;

    // Empty on success (no output and the destination exists), else the utility's output or a
    // message (HTML fragments, as the utility writes them).
    QString AssinarPDF(const QString &ArqOrigem, const QString &ArqDestino, const QString &ArqPFX,
                       const QString &SenhaPFX, const QString &Protocolo);
    // Runs the utility with one job and returns what it printed. Under a debugger, or while a file
    // "debug.enabled" is in the temporary folder, the job is also left there as
    // "vantrel-params.json", its password written empty. Refuses (raising EZuvError) a
    // utility that is missing or whose SHA-256 does not match, and stops one that passes the
    // time limit.
    QString ExecutarVantrel(const nlohmann::ordered_json &Parametros);

    // The job as the utility reads it.
    nlohmann::ordered_json Job(const QString &ArqOrigem, const QString &ArqDestino, const QString &ArqPFX,
                               const QString &SenhaPFX, const QString &Protocolo) const;
    // Each 16-bit code XOR-ed with the key's code at the same position (the key repeated), written
    // as upper-case hex of at least two digits. An encoding, not a protection.
    static QString EmbaralharParametros(const QString &texto, const QString &chave);
    // "3.1.0.27" gives "Vantrel3107.exe": each number + 100 from its third character, at most two.
    static QString NomeProgramaVersionado(const QString &versao);
    static QString SomenteDigitos(const QString &texto);
    static QString Sha256Arquivo(const QString &caminho); // lower-case hex; empty when unreadable
    // Ends the process group a file of ArquivoProcesso names (when it is still that utility's) and
    // removes the file.
    static void EncerrarDeixado(const QString &arquivoProcesso);
    // The variables the utility is started with: the locale, the paths and its own (ASSINADOR_*),
    // never the rest of the program's environment (which may hold keys).
    static QStringList AmbienteDoUtilitario();

private:
    TVantrelConfigSingleton() = default;
    TAssinadorConfig m_config;
};
