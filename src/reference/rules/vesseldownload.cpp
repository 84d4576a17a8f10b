/*
 * Fetches the vessel list without blocking: start() sends the request and returns, readPiece()
 * adds arriving bytes to m_body, and done() settles the outcome and emits finished(). m_reply is
 * set only while a transfer runs, and the handlers return at once when it is null. cancel() still
 * ends in done(), whereas abandon() cuts the connections first and stays silent.
 */
#include "reference/rules/vesseldownload.h"

#include "reference/rules/vessellist.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// The network library's own texts are English: the clerk reads these.
QString networkErrorText(QNetworkReply::NetworkError error)
{
    switch (error) {
    // A transfer time-out reaches Qt's callers as a cancelled operation, hence the shared text.
    // The user's own cancel does not get here, since done() tests m_userCancelled first.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("Waktu koneksi habis.");
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Server menolak koneksi. Periksa alamat web di Setting.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Server tidak ditemukan. Periksa alamat web di Setting dan koneksi internet.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Server memutus koneksi sebelum daftar selesai dikirim.");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Koneksi aman (SSL) dengan server gagal.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("Jaringan tidak tersedia. Periksa koneksi internet.");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("Alamat web di Setting tidak dapat dipakai.");
    default:
        return QStringLiteral("Kesalahan jaringan nomor %1.").arg(int(error));
    }
}
}

VesselDownload::VesselDownload(QObject* parent) : QObject(parent) {}

VesselDownload::~VesselDownload()
{
    abandon();
}

QString VesselDownload::address(const QString& url, const QString& agent)
{
    return url + QStringLiteral("/inn/download_maskapal.asp?id=") + agent;
}

void VesselDownload::start(const QUrl& url, int timeoutSeconds)
{
    abandon();
    m_body.clear();
    m_error.clear();
    m_userCancelled = false;
    m_announced = false;
    QNetworkRequest request(url);
    // Qt counts this time while no bytes move, not over the whole transfer; 60 seconds become
    // 60000 ms.
    request.setTransferTimeout(timeoutSeconds * 1000);
    m_reply = m_manager.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &VesselDownload::readPiece);
    connect(m_reply, &QNetworkReply::finished, this, &VesselDownload::done);
}

void VesselDownload::cancel()
{
    if (!m_reply)
        return;
    // Set before abort(), which makes the reply finish and so runs done(), where the flag is read.
    m_userCancelled = true;
    m_reply->abort();
}

void VesselDownload::abandon()
{
    if (!m_reply)
        return;
    QNetworkReply* r = m_reply;
    // Cleared and disconnected before abort(), or done() would run and emit finished().
    m_reply = nullptr;
    r->disconnect(this);
    r->abort();
    r->deleteLater();
}

void VesselDownload::readPiece()
{
    if (!m_reply || !m_reply->isOpen())
        return;
    // An error page is not the list: its body is not collected.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means that the reply carries no HTTP status; it is let through here and left to the
    // error test in done().
    if (status != 0 && (status < 200 || status > 299))
        return;
    if (!m_announced) {
        m_announced = true;
        Q_EMIT receiving();
    }
    // Small pieces keep the window's progress moving on a slow line.
    for (;;) {
        const QByteArray piece = m_reply->read(256);
        if (piece.isEmpty())
            break;
        m_body += piece;
    }
    Q_EMIT progress(m_body.size());
}

void VesselDownload::done()
{
    if (!m_reply)
        return;
    readPiece();
    QNetworkReply* r = m_reply;
    // Cleared before finished() is emitted, so that a listener finds running() false and can start
    // the next transfer. readPiece() above still needed it for the last bytes.
    m_reply = nullptr;
    r->deleteLater();
    Outcome outcome = Completed;
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The order matters: an aborted reply also carries an error, and so does a 404, for which the
    // status line tells more than the general network text.
    if (m_userCancelled) {
        outcome = Cancelled;
        // Cut after the last CR, with its LF: "A;B\r\nC;" keeps "A;B\r\n".
        m_body = VesselList::completeLines(m_body);
    } else if (status != 0 && (status < 200 || status > 299)) {
        outcome = Failed;
        m_error = QStringLiteral("HTTP ") + QString::number(status) + u' '
            + r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    } else if (r->error() != QNetworkReply::NoError) {
        outcome = Failed;
        m_error = networkErrorText(r->error());
    }
    if (outcome == Failed)
        m_body.clear();
    Q_EMIT finished(outcome);
}
