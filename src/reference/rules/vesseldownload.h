#pragma once
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>


// The HTTP transfer of the port's vessel list: one GET with a transfer
// time-out, the body collected as it arrives, the HTTP status checked.
class VesselDownload : public QObject
{
    Q_OBJECT
public:
    enum Outcome {
        Completed,  // the whole list arrived with a success status
        Cancelled,  // the user stopped it; body() holds the complete lines received
        Failed,     // no list: network error, time-out or an error status
    };
    Q_ENUM(Outcome)

    explicit VesselDownload(QObject* parent = nullptr);
    ~VesselDownload() override;

    // The port's web address followed directly by the list's path and the agent code.
    static QString address(const QString& url, const QString& agent);

    void start(const QUrl& url, int timeoutSeconds = 60);
    // Stops a running transfer (finished() follows with Cancelled).
    void cancel();
    // Ends a running transfer without a finished() signal (the window is closing).
    void abandon();
    bool running() const { return m_reply != nullptr; }
    qint64 bytesReceived() const { return m_body.size(); }
    QByteArray body() const { return m_body; }
    QString errorText() const { return m_error; }

Q_SIGNALS:
    // The first piece of the response has arrived.
    void receiving();
    void progress(qint64 bytes);
    void finished(VesselDownload::Outcome outcome);

private:
    void readPiece();
    void done();

    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    QString m_error;
    bool m_userCancelled = false;
    bool m_announced = false;
};
