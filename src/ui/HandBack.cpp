/*
 * Keeps at most one hand-back request per answering form, as a named direct child holding a
 * guarded pointer to the receiver. request replaces any earlier request, and deliver reads the
 * request and drops it before calling the receiver through answer.
 */
#include "HandBack.h"

#include <QPointer>

namespace handBack {

namespace {

const QString kRequestName = QStringLiteral("handBackRequest");

// The request rides on the answering form as a small child object, so it goes when the form goes.
class Request : public QObject {
public:
    Request(QWidget* answering, QWidget* receiver) : QObject(answering), receiver(receiver)
    {
        setObjectName(kRequestName);
    }
    // Becomes null when the receiver is destroyed, so requester returns nullptr and deliver
    // reports false.
    QPointer<QWidget> receiver;
};

Request* requestOf(const QWidget* answering)
{
    return answering ? answering->findChild<Request*>(kRequestName, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void request(QWidget* answering, QWidget* receiver)
{
    // Dropping the old request first keeps one per form, since requestOf finds only the first
    // child.
    forget(answering);
    if (answering && receiver)
        new Request(answering, receiver);
}

QWidget* requester(const QWidget* answering)
{
    const Request* r = requestOf(answering);
    return r ? r->receiver.data() : nullptr;
}

bool deliver(QWidget* answering, const QVariant& value)
{
    QWidget* receiver = requester(answering);
    // Dropped before the answer runs, so one request is delivered at most once.
    forget(answering);
    if (!receiver)
        return false;
    answer(receiver, QString::fromLatin1(answering->metaObject()->className()), value);
    return true;
}

void forget(QWidget* answering)
{
    // Deleting a null pointer does nothing, so forgetting with no request pending has no effect.
    delete requestOf(answering);
}

bool answer(QWidget* receiver, const QString& from, const QVariant& value)
{
    // A receiver that is null or does not derive from HandBackReceiver gets nothing.
    auto* r = dynamic_cast<HandBackReceiver*>(receiver);
    if (!r)
        return false;
    r->handBack(from, value);
    return true;
}

} // namespace handBack
