#pragma once

#include "application/IApplicationSessionRepository.h"
#include "application/INotificationCenter.h"
#include "live/kemuserver/KemuServerWSClient.h"

namespace kemu::live {

/// The live channel of one sign-in. It drops its connection when the app leaves the foreground, and makes a
/// new one, with the same heart-beat, when the app comes back or when the connection drops in the
/// foreground, trying again for as long as the app stays in front. Chat is the only message it acts on.
class WebSocketNotificationCenter final : public application::INotificationCenter,
                                          public IKemuServerMessageEventListener,
                                          public std::enable_shared_from_this<WebSocketNotificationCenter>
{
public:
    static constexpr Duration HeartBeatInterval = 10s;
    /// A connection that drops sooner than this after it was made counts as a failed attempt, and waits at
    /// least as long before it is made again, so that a server that ends each connection at once is not
    /// asked again and again.
    static constexpr Duration ShortestConnection = 5s;
    /// While the channel is down in front, the wait after a failed attempt to connect again starts at
    /// `FirstWait` and doubles with each further failure up to `LongestWait`. A random draw takes up to a
    /// tenth off each, so that the devices that one outage cut off do not all come back in step.
    static constexpr Duration FirstWait = 1s;
    static constexpr Duration LongestWait = 60s;

    /// `sessions` gives the access token to reconnect with.
    explicit WebSocketNotificationCenter(application::SessionRepositoryPtr sessions);

    /// Finishes the center that is live, takes its place and follows the app's focus. The live center stays
    /// alive until it is disconnected.
    void BecomeLive();

    Task<> ConnectAsync(QString host, QString authToken) override;
    void Disconnect() override;
    /// While the connection is being made again, the heart-beat starts as soon as it is back.
    void StartHeartBeat(int playerId, const QString& deviceId) override;
    void StopHeartBeat() override;
    bool IsConnecting() const override { return _isConnecting; }

    void OnMatchRequested(const GraphQLTypes::MatchRequestInfo& info) override;
    void OnGuestRegistered(const graphql::Ref<GraphQLTypes::Player>& guest) override;
    void OnLiked(const Message& message) override;
    void OnFollowed(const Message& message) override;
    void OnBeFriend(const Message& message) override;
    void OnReceiveChatMessage(const Message& message) override;
    void OnRemoteDoublesRequested(const GraphQLTypes::Player& player) override;
    void OnReceiveStampMessage(const GraphQLTypes::Stamp& stamp) override;

private:
    void ApplicationOnFocus();
    void ApplicationOnPaused();
    /// A failed connect leaves no client behind.
    Task<> ConnectClientAsync(QString host, QString authToken, RetryPolicy policy);
    /// Connects again after `wait`, and after each failed attempt after the next wait of the back-off, until
    /// the channel is connected, paused or finished. While it runs, a call without a wait tries at once.
    void Reconnect(Duration wait);
    Task<> KeepReconnectingAsync(Duration wait);
    /// Ends the reconnection's wait, so that it tries at once or, when the channel may not connect, stops.
    void WakeUp();
    /// With the remembered address, the current token and the heart-beat.
    Task<> ReconnectOnceAsync();
    bool MayReconnect() const;
    Duration NextWait();
    void OnConnectionLost();
    void DropConnection();
    void StartRememberedHeartBeat();

    application::SessionRepositoryPtr _sessions;
    std::shared_ptr<KemuServerWSClient> _wsClient;
    QString _host;
    QString _authToken;
    std::shared_ptr<const HeartBeatRequest> _hbRequest;
    bool _isConnecting = false;
    bool _paused = false;
    /// When the connection was made, by the frame clock.
    Duration _connectedAt{};
    /// Failed attempts since the last connection that lasted.
    int _failures = 0;
    bool _reconnecting = false;
    bool _tryAtOnce = false;
    /// Cuts the current wait of the reconnection short.
    std::stop_source _wakeUp;
    Subscription _connectionLost;
    Subscription _onFocus;
    Subscription _onPaused;
    Subscription _onNetworkChanged;
};

} // namespace kemu::live
