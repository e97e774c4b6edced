// The service's web decks as the cloud browser reads them.
import { apiRequest } from '../host/account';

export interface WebDeckSummary {
  id: string;
  title: string;
  slideCount: number;
  status: string;
}

export interface WebDeck {
  id: string;
  title: string;
  content: unknown;
}

export const webDecksApi = {
  mine(page = 1): Promise<{ items?: WebDeckSummary[] } | null> {
    return apiRequest('GET', `/slides/my?page=${page}&limit=48&status=all`);
  },
  get(id: string): Promise<WebDeck> {
    return apiRequest<WebDeck>('GET', '/slides/' + encodeURIComponent(id));
  },
};
