/*
 * Answers message boxes without showing them: each Show is recorded and answered at once, from the
 * queued answers or by a fixed rule. One mutex guards records and answers, so boxes may come from
 * several threads. A TScope swaps the service in through TDialogsFactory and puts the former one
 * back.
 */
#include "foundation/core/RecordingDialogService.h"

#include "platform/Errors.h"

int TRecordingDialogService::Show(const TDialogRequest &request) {
    QMutexLocker lock(&m_mutex);
    m_registros.append({request.Type, request.Title, request.Text, request.Buttons, request.DefaultButton});
    if (!m_respostas.isEmpty())
        return m_respostas.dequeue();
    if (request.Buttons & mbYes)
        return mrYes;
    // A box that names no buttons counts as one with OK, so that first() has a button to take.
    const auto list = ButtonsOf(request.Buttons ? request.Buttons : mbOK);
    return ModalResultOf(list.first());
}

void TRecordingDialogService::QueueAnswer(int modalResult) {
    QMutexLocker lock(&m_mutex);
    m_respostas.enqueue(modalResult);
}

QList<TRecordingDialogService::TRegistro> TRecordingDialogService::Registros() const {
    QMutexLocker lock(&m_mutex);
    return m_registros;
}

int TRecordingDialogService::Count() const {
    QMutexLocker lock(&m_mutex);
    return int(m_registros.size());
}

TRecordingDialogService::TRegistro TRecordingDialogService::Last() const {
    QMutexLocker lock(&m_mutex);
    if (m_registros.isEmpty())
        throw EZuvError(QStringLiteral("Nenhuma mensagem foi exibida."));
    return m_registros.last();
}

void TRecordingDialogService::Clear() {
    QMutexLocker lock(&m_mutex);
    m_registros.clear();
    m_respostas.clear();
}

TRecordingDialogService::TScope::TScope()
    : m_service(std::make_shared<TRecordingDialogService>()), m_previous(TDialogsFactory::Service()) {
    // The former service was read in the initializer list, before this call replaces it.
    TDialogsFactory::SetService(m_service);
}

TRecordingDialogService::TScope::~TScope() {
    TDialogsFactory::SetService(m_previous);
}
