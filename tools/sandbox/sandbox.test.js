import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import https from 'node:https';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, beforeEach, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { WebSocket } from 'ws';
import { completeDocuments } from '../codegen/documents.js';
import { apiFolder, loadSchema, parseFiles, parseFolder } from '../codegen/schema.js';
import { readBody } from './core/replies.js';
import { knownAccounts } from './families/community/index.js';
import { connection } from './support/paging.js';
import { statsOf } from './support/ranks.js';

// What the app's own tests take on trust: the seed, the access checks and the faults.

const { demo } = knownAccounts;
const files = parseFiles(path.join(apiFolder, 'operations'));
const documents = completeDocuments({
  schema: loadSchema(),
  documents: files,
  fragments: parseFolder(path.join(apiFolder, 'operations/fragments')),
  knownNames: files.map((file) => path.basename(file.loc.source.name, '.graphql')),
});

describe('the sandbox', () => {
  let server, addresses, ca;

  async function control(command, parameters = {}) {
    const response = await fetch(addresses.control + command, {
      method: 'POST',
      body: JSON.stringify(parameters),
    });
    const { result, error } = await response.json();
    assert.equal(error, undefined);
    return result;
  }

  async function exchange(url, options, body) {
    const [response] = await once(https.request(url, { ca, agent: false, ...options }).end(body), 'response');
    return { status: response.statusCode, headers: response.headers, body: await readBody(response) };
  }

  /** The value of the operation's root field, or the code of its error. */
  async function call(operationName, variables, token = '') {
    const headers = { 'Content-Type': 'application/json', Authorization: `Bearer ${token}` };
    const request = JSON.stringify({ operationName, query: documents.get(operationName), variables });
    const { data, errors } = JSON.parse(
      (await exchange(addresses.api, { method: 'POST', headers }, request)).body,
    );
    return errors ? errors[0].extensions.code : Object.values(data)[0];
  }

  const signIn = ({ email, password }) =>
    call('KemuPlayerLogin', { input: { email, password, platform: 'ios', deviceId: 'test' } });
  const open = (token, options) =>
    new WebSocket(addresses.live, { ca, headers: { authorization: `Bearer ${token}` }, ...options });
  const lastCode = async (to) => (await control('mails', { to })).at(-1).code;

  before(async () => {
    const main = fileURLToPath(new URL('main.js', import.meta.url));
    server = spawn(process.execPath, [main, '--embedded'], { stdio: ['pipe', 'pipe', 'inherit'] });
    addresses = JSON.parse(await once(createInterface(server.stdout), 'line'));
    ca = readFileSync(addresses.certificate);
  });
  beforeEach(() => control('reset'));
  after(async () => {
    server.stdin.end();
    await once(server, 'exit');
  });

  it('seeds the same valid players every time, of every rank', async () => {
    const players = await control('players');
    assert.ok(players.length > 100);
    assert.equal(new Set(players.map((player) => player.kemu_id)).size, players.length);
    assert.equal(new Set(players.map((player) => player.rank)).size, 10);
    for (const { kemu_id, player_name } of players) {
      assert.match(kemu_id, /^[\w-]{6,16}$/);
      assert.ok(player_name.replace(/[^ -~]/g, '..').length <= 16, player_name);
    }
    await control('changePlayer', { id: 1, player_name: 'Changed' });
    await control('reset');
    assert.deepEqual(await control('players'), players);
  });

  it('takes an account from sign-up to deletion', async () => {
    const user = { email: 'new@example.com', password: 'first-word' };
    const { id } = await call('SignUp', { input: { ...user, country_code: 'DE', language_code: 'de' } });
    assert.equal(await signIn(user), 'UserNotConfirmedException');
    const verify = (verificationCode) =>
      call('VerifyEmail', { input: { email: user.email, verificationCode } });
    assert.equal(await verify('000000'), 'InvalidVerificationCodeError');
    await control('expireCodes');
    assert.equal(await verify(await lastCode(user.email)), 'ExpiredCode');
    await call('ResendActivationEmail', { input: { email: user.email } });
    assert.equal(await verify(await lastCode(user.email)), 'success');

    await call('ResetPassword', { input: { email: user.email } });
    const data = {
      email: user.email,
      newPassword: 'second-word',
      verificationCode: await lastCode(user.email),
    };
    assert.deepEqual(await call('ConfirmPassword', { data }), { isSuccess: true });
    assert.equal(await call('ConfirmPassword', { data }), 'InvalidVerificationCodeError');
    assert.equal(await signIn(user), 'NotAuthorizedException');
    const password = data.newPassword;
    const token = (await signIn({ ...user, password })).session.idToken.jwtToken;

    const newEmail = 'moved@example.com';
    await call('RequestChangeEmail', { input: { newEmail, password, language_code: 'de' } }, token);
    await call('ResendChangeEmail', { input: { newEmail } }, token);
    const change = { oldEmail: user.email, newEmail, password, verificationCode: await lastCode(newEmail) };
    await call('VerifyChangeEmail', { input: change }, token);
    await call('UpdateLanguage', { data: { user_id: id, country_code: 'DE', language_code: 'ko' } }, token);
    assert.equal((await signIn({ email: newEmail, password })).user.language.name, '한국어');

    assert.deepEqual(await call('DeleteUser', { input: { userId: id } }, token), { isSuccess: true });
    assert.equal(await call('GetUserCoin', { id }, token), 'Unauthenticated');
    assert.equal(await signIn({ email: newEmail, password }), 'UserNotFound');
  });

  it('lets only a live token act, and only for its own account', async () => {
    const { userId, accessToken, refreshToken } = await control('signIn', demo);
    assert.equal(await call('GetUserCoin', { id: userId }), 'Unauthenticated');
    assert.equal(await call('GetUserCoin', { id: userId + 1 }, accessToken), 'NotPermitted');
    await control('engagePlayer', { id: 2, busyWith: ['hosting'] });
    assert.equal(await call('DeleteUser', { input: { userId } }, accessToken), 'NotPermitted');

    await control('setClock', { now: new Date(Date.now() + 3_601_000) });
    assert.equal(await call('GetUserCoin', { id: userId }, accessToken), 'Unauthenticated');
    const refresh = () => call('RefreshToken', { input: { refresh_token: refreshToken } });
    assert.equal(
      (await call('GetUserCoin', { id: userId }, (await refresh()).session.idToken.jwtToken)).id,
      userId,
    );
    await control('expireRefreshTokens');
    assert.equal(await refresh(), 'NotAuthorizedException');
  });

  it('dates its answers by its own clock, which may run ahead of the machine or behind it', async () => {
    for (const ahead of [10_000, -10_000]) {
      await control('setClock', { ahead });
      const before = Date.now();
      const { headers } = await exchange(addresses.api, { method: 'POST' }, '');
      const after = Date.now();
      const told = Date.parse(headers.date);
      // The header tells whole seconds.
      assert.ok(told > before + ahead - 1000 && told <= after + ahead, `${headers.date} for ${ahead} ms`);
    }
  });

  it('dates its answers apart from its clock when told to, or not at all', async () => {
    await control('setClock', { ahead: 10_000 });
    const date = async () => (await exchange(addresses.api, { method: 'POST' }, '')).headers.date;
    await control('setDateHeader', { ahead: -5_000 });
    const before = Date.now();
    const told = Date.parse(await date());
    assert.ok(told > before + 5_000 - 1000 && told <= Date.now() + 5_000, `${told - before} ms`);
    await control('setDateHeader', { text: 'Fri, 31 Dec 9999 23:59:59 GMT' });
    assert.equal(await date(), 'Fri, 31 Dec 9999 23:59:59 GMT');
    await control('setDateHeader', { text: null });
    assert.equal(await date(), undefined);
    await control('setDateHeader', {});
    assert.ok(Math.abs(Date.parse(await date()) - Date.now() - 10_000) < 2000);
  });

  it('executes an operation whose answer is dropped, but not one that is cut or failed', async () => {
    const { accessToken } = await control('signIn', demo);
    const enter = () =>
      call('MakeProEntry', { input: { qrCode: 'ProEntry:1', entryPlayerId: 1 } }, accessToken);
    await control('fail', { operation: 'MakeProEntry', code: 'RDBError' });
    for (const fault of ['drop', 'cut', 'dropAnswer']) await control(fault);
    assert.equal(await enter(), 'RDBError');
    for (let count = 0; count < 3; count += 1) await assert.rejects(enter, { code: 'ECONNRESET' });
    assert.equal(await enter(), 'PlayerAlreadyEntered');
  });

  it('accepts one signed upload and serves it again', async () => {
    const { url } = await control('presign');
    const unsigned = url.split('?')[0];
    const put = async (target) => (await exchange(target, { method: 'PUT' }, 'picture')).status;
    assert.equal((await exchange(unsigned)).status, 404);
    assert.deepEqual([await put(unsigned), await put(url), await put(url)], [403, 200, 403]);
    assert.equal(String((await exchange(unsigned)).body), 'picture');
  });

  it('answers heart-beats and pushes to the account concerned', async () => {
    await assert.rejects(once(open('forged'), 'open'), /401/);
    const socket = open((await control('signIn', knownAccounts.rival)).accessToken);
    await once(socket, 'open');
    const nextMessage = async (cause) =>
      String((await Promise.all([once(socket, 'message'), cause()]))[0][0]);
    const beat = () => socket.send('{"loginPlayerId":6,"deviceId":null}');
    assert.equal(await nextMessage(beat), 'ok');

    const { accessToken } = await control('signIn', demo);
    const pushed = await nextMessage(async () => {
      await control('notify', { serviceCode: 'newFollower', from: 6, to: 1 });
      await call('RegisterGuest', { input: { qrCode: 'Guest:mika_t20', guestPlayerId: 1 } }, accessToken);
    });
    assert.equal(JSON.parse(pushed).guest_registered.guest_player.player_name, 'Alex');
    await control('expireAccessTokens');
    assert.equal(await nextMessage(beat), 'Unauthenticated');
    socket.close();
  });

  it('pushes follows and posts to their recipient alone', async () => {
    const socket = open((await control('signIn', knownAccounts.rival)).accessToken);
    await once(socket, 'open');
    const pushed = [];
    socket.on('message', (text) => pushed.push(JSON.parse(text).receive_message));

    const { accessToken } = await control('signIn', demo);
    const relation = { input: { ownPlayerId: 1, targetPlayerId: 6 } };
    await call('Follow', relation, accessToken);
    await call('Unfollow', relation, accessToken);
    await control('follow', { from: 6, to: 1 });
    await call('Follow', relation, accessToken);
    const roomId = await control('chat', { from: 6, to: 1, content: 'Ready?' });
    await call('PostMessage', { input: { roomId, playerId: 1, content: 'Game on' } }, accessToken);
    await Promise.all([once(socket, 'close'), control('closeLive')]);

    const posts = (await control('chatPosts', { room: roomId })).slice(-2);
    assert.deepEqual(
      posts.map(({ content, from }) => [content, from]),
      [
        ['Ready?', 6],
        ['Game on', 1],
      ],
    );
    assert.notEqual(posts[0].id, posts[1].id);
    assert.deepEqual(
      pushed.map(({ service_code, from, body, chat_room_id }) => [service_code, from.id, body, chat_room_id]),
      [
        ['newFollower', 1, undefined, undefined],
        ['newFriend', 1, undefined, undefined],
        ['newChatMessage', 1, 'Game on', roomId],
      ],
    );
  });

  it('holds pushes back until they are released, and lets them go in the order they were made', async () => {
    const socket = open((await control('signIn', knownAccounts.rival)).accessToken);
    await once(socket, 'open');
    const pushed = [];
    socket.on('message', (text) => pushed.push(String(text)));

    await control('hold', { operation: 'LivePush', times: 0 });
    await control('chat', { from: 1, to: 6, content: 'One' });
    await control('chat', { from: 1, to: 6, content: 'Two' });
    // A frame of the channel's own still goes out at once.
    await Promise.all([once(socket, 'message'), control('push', { body: 'Meanwhile' })]);
    await control('release', { operation: 'LivePush' });
    await control('chat', { from: 1, to: 6, content: 'Three' });
    await Promise.all([once(socket, 'close'), control('closeLive')]);

    const bodyOf = (text) => (text === 'Meanwhile' ? text : JSON.parse(text).receive_message.body);
    assert.deepEqual(pushed.map(bodyOf), ['Meanwhile', 'One', 'Two', 'Three']);
  });

  it('keeps rooms to their members, and drops a deleted account from friends and rooms', async () => {
    const rival = await control('signIn', knownAccounts.rival);
    const eavesdropping = { input: { roomId: 1, playerId: 6 } };
    assert.equal(await call('view_chat_messages', eavesdropping, rival.accessToken), 'ChatMemberNotFound');

    const jordan = await control('signIn', { email: 'jordan_t20@example.com' });
    await call('DeleteUser', { input: { userId: jordan.userId } }, jordan.accessToken);
    const { accessToken } = await control('signIn', demo);
    assert.equal((await call('FriendList', { input: { playerId: 1 } }, accessToken)).totalCount, 44);
    const { edges } = await call('ChatRoomList', { input: { playerId: 1 } }, accessToken);
    assert.equal(edges[0].node.members.length, 1);
  });

  it('obstructs, feeds and closes the live channel on command', async () => {
    const { accessToken } = await control('signIn', demo);
    await control('refuseLive', { times: 1 });
    await assert.rejects(once(open(accessToken), 'open'), /503/);
    await control('hangLive', { times: 1 });
    await assert.rejects(once(open(accessToken, { handshakeTimeout: 1000 }), 'open'), /timed out/);

    const socket = open(accessToken);
    await once(socket, 'open');
    const [message, closing] = [once(socket, 'message'), once(socket, 'close')];
    await control('push', { body: 'ナイスダーツ', fragments: 4 });
    await control('closeLive', { code: 4000 });
    assert.deepEqual([String((await message)[0]), (await closing)[0]], ['ナイスダーツ', 4000]);
  });

  it('answers a refusal with status 200 and a code, whatever its cause', async () => {
    const post = (query, variables) =>
      exchange(
        addresses.api,
        { method: 'POST', headers: { 'Content-Type': 'application/json' } },
        JSON.stringify({ query, variables }),
      );
    for (const [query, variables, code] of [
      ['query Nothing { nothing }', null, 'INVALID_INPUT_VALUE'],
      ['query Coin($id: Int!) { user(id: $id) { id } }', { id: 'one' }, 'INVALID_INPUT_VALUE'],
      ['query Coin { user(id: 1001) { id } }', null, 'Unauthenticated'],
      ['query Url { latest_pro_app_download_url }', null, 'ApiExecuteProhibited'],
    ]) {
      const { status, body } = await post(query, variables);
      assert.equal(status, 200, query);
      assert.equal(JSON.parse(body).errors[0].extensions.code, code, query);
    }
    const version = { version: '1.0.0', platform: 'android' };
    assert.equal((await call('KemuPlayerAppVersion', { input: version })).status, 'Latest');
  });

  it('executes a multipart form and lists its files', async () => {
    const form = new FormData();
    form.set('operations', JSON.stringify({ query: 'query Languages { languages { id } }' }));
    form.set('map', '{"0":["variables.input.icon"]}');
    form.set('0', new Blob(['png'], { type: 'image/png' }), 'icon.png');
    const encoded = new Response(form);
    const options = { method: 'POST', headers: Object.fromEntries(encoded.headers) };
    assert.match(String((await exchange(addresses.api, options, await encoded.text())).body), /zh-Hant/);
    const [request] = await control('received', { operation: 'Languages' });
    assert.deepEqual(request.files, [
      { field: '0', name: 'icon.png', contentType: 'image/png', base64: 'cG5n' },
    ]);
  });

  it('derives ranks at the edges of the tables', () => {
    const stats = statsOf({ ppr: 141.99, mpr: 5.7, ppd_100: 13.14, mpr_100: 1.31 });
    assert.deepEqual(
      [stats.zero_one_rank, stats.cricket_rank, stats.rank, stats.zero_one_rank_100, stats.cricket_rank_100],
      ['Master', 'KemuMaster', 'Master', 'C', 'CC'],
    );
  });

  it('pages by item offset', () => {
    const page = connection(['a', 'b', 'c', 'd'], { first: 2, after: '2' });
    assert.deepEqual(page.edges[0], { node: 'c', cursor: '3' });
    assert.deepEqual(page.pageInfo, { endCursor: '4', hasNextPage: false });
  });
});
