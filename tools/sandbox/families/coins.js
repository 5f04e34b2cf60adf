import { refuse } from '../core/errors.js';
import { defineState } from '../core/world.js';
import { connection } from '../support/paging.js';
import { Random } from '../support/random.js';
import { ago, day } from '../support/time.js';
import { community, ownAccount } from './community/index.js';

const packs = [10, 30, 55, 110, 230, 350];
const coinsOf = (productId) => packs.find((coins) => productId === `KemuCoin${coins}G`);

/** Every coin purchase, oldest first, and the receipts that have been credited. */
class Ledger {
  purchases = [];
  receipts = new Set();

  add(account, coin, purchase_at, status = 'Purchased') {
    const paymentId = 70001 + this.purchases.length;
    this.purchases.push({
      userId: account.id,
      type: 'Coin',
      amount: 1,
      paymentId,
      coin,
      purchase_at,
      status,
    });
  }
}

/** An account that holds coins has bought some about every week. */
const ledger = defineState((world) => {
  const seeded = new Ledger();
  for (const account of community(world).accounts.filter(({ coin_balance }) => coin_balance > 0)) {
    const random = new Random('coins', account.id);
    for (let weeks = Math.ceil(account.coin_balance / 28); weeks > 0; weeks -= 1) {
      const status = random.chance(0.9) ? 'Purchased' : random.pick(['Canceled', 'Pending']);
      seeded.add(account, random.pick(packs), ago(world, (7 * weeks - random.between(0, 6)) * day), status);
    }
  }
  return seeded;
});

function credit(context, userId, { productId, purchaseToken, quantity }) {
  const account = ownAccount(context, userId);
  const book = ledger(context.world);
  const coins = coinsOf(productId) * quantity;
  if (!purchaseToken || !(coins > 0)) refuse('KemuCoinPaymentError');
  if (book.receipts.has(purchaseToken)) refuse('DuplicateKemuCoinPayment');

  book.receipts.add(purchaseToken);
  book.add(account, coins, context.world.now());
  account.coin_balance += coins;
  return {
    noOfCoinPurchased: coins,
    numberOfPurchasedCoin: coins,
    updatedCoinBalanceOfUser: account.coin_balance,
  };
}

/** Here an App Store payload is the local store's: the order as text under "json". */
function orderIn(payload) {
  try {
    return JSON.parse(JSON.parse(payload).json) ?? {};
  } catch {
    return {};
  }
}

export default {
  roots: {
    google_purchase_kemu_coin: ({ data }, context) => credit(context, data.userId, data.receipt),
    apple_purchase_kemu_coin_for_kemu_player: ({ data }, context) =>
      credit(context, data.userId, orderIn(data.receipt)),
    kemucoin_purchase_history({ input }, context) {
      const { id } = ownAccount(context, input.userId);
      return connection(
        ledger(context.world)
          .purchases.filter(({ userId }) => userId === id)
          .reverse(),
        input.args,
      );
    },
  },
};
